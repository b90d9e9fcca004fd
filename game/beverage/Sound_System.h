#pragma once
// Three sounds of the vending machine for its animation events: the door, an effect, a test.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class Sound_System : public engine::Component {
    ENGINE_CLASS(Sound_System)

  public:
    engine::Ref<engine::AudioSource> DoorOpen;
    engine::Ref<engine::AudioSource> Efx_Sound;
    engine::Ref<engine::AudioSource> Test01;

    void DoorSound() { play(DoorOpen); }
    void Fx_Sound() { play(Efx_Sound); }
    void Test_Sound() { play(Test01); }

  private:
    static void play(engine::Ref<engine::AudioSource>& source);
};
