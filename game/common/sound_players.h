#pragma once
// The small behaviours that only play a sound: on a call, or as their object first shows.
// One family, one file; each keeps the name scenes know it by.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

// Three spoken lines on one source, for buttons and animation events.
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

// Plays once as its object first shows: a panel that speaks as it comes in.
class PlaySoundOnActive : public engine::Component {
    ENGINE_CLASS(PlaySoundOnActive)

  public:
    const engine::AudioClip* audioClip = nullptr;  // none: the source's own clip
    engine::Ref<engine::AudioSource> As;

    void start() override;
};
