#pragma once
// Says "choose in order" a moment after it is asked to, so the voice does not talk over the
// sound that asked for it.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class PlayAudioDelayed : public engine::Component {
    ENGINE_CLASS(PlayAudioDelayed)

  public:
    engine::Ref<engine::AudioSource> CHOOSE_IN_ORDER;

    void awake() override;

    void PlayAudiobyDelayed();

  private:
    engine::Routine Delay();
};
