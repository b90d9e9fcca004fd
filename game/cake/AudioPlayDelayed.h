#pragma once
// Plays a sound a moment after a button or an animation asks, so it does not talk over the
// sound that asked.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class AudioPlayDelayed : public engine::Component {
    ENGINE_CLASS(AudioPlayDelayed)

  public:
    engine::Ref<engine::AudioSource> audioSource;
    const engine::AudioClip* audioClip = nullptr;

    void PlayAudioDelayed(float x);
};
