#pragma once
// Plays once as its object first shows: a panel that speaks as it comes in.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class PlaySoundOnActive : public engine::Component {
    ENGINE_CLASS(PlaySoundOnActive)

  public:
    const engine::AudioClip* audioClip = nullptr;  // none: the source's own clip
    engine::Ref<engine::AudioSource> As;

    void start() override;
};
