#pragma once
// A bill machine button's on/off switch: its animator's bool "Selected" is true while the
// button is off (greyed and small), false once it is on.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class ScaleChange : public engine::Component {
    ENGINE_CLASS(ScaleChange)

  public:
    engine::Ref<engine::Animator> selfAnime;
    std::vector<const engine::AudioClip*> audioClip;
    engine::Ref<engine::AudioSource> audioSource;

    void start() override;

    void SetScaleSelectionFalse();
    void SetScaleSelectionTrue();
    void PlayAudio();

  private:
    void set_selected(bool value);
};
