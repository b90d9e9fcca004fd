#pragma once
// Three spoken lines on one source, for buttons and animation events.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class PlaySound : public engine::Component {
    ENGINE_CLASS(PlaySound)

  public:
    engine::Ref<engine::AudioSource> As;
    const engine::AudioClip* Ac = nullptr;
    const engine::AudioClip* Ac2 = nullptr;
    const engine::AudioClip* Ac3 = nullptr;

    void PlayVoice() { play(Ac); }
    void PlayVoice2() { play(Ac2); }
    void PlayVoice3() { play(Ac3); }

  private:
    void play(const engine::AudioClip* clip);
};
