#pragma once
// The candy shop's sounds, played by its animation events: the spoken help, candy falling,
// the effect (which also rolls the department list down a step), sparkles, dragging, praise.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class IntroSound : public engine::Component {
    ENGINE_CLASS(IntroSound)

  public:
    engine::Ref<engine::AudioSource> Help_audio;  // the source on its own object
    engine::Ref<engine::AudioSource> Falling1;
    engine::Ref<engine::AudioSource> Effect;
    engine::Ref<engine::AudioSource> particle;
    engine::Ref<engine::AudioSource> DragSound2;
    engine::Ref<engine::AudioSource> GreatSnd;

    void start() override;

    void play_sound() { play(Help_audio); }
    void FallingSound() { play(Falling1); }
    void EffectSound();
    void ParticleSound() { play(particle); }
    void DragSound() { play(DragSound2); }
    void GreatSound() { play(GreatSnd); }

  private:
    static void play(engine::Ref<engine::AudioSource>& source);
};
