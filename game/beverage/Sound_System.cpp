/*
 * Offers three sounds as operations; each handler passes its own source to one shared play.
 */
#include "game/beverage/Sound_System.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(Sound_System)

void Sound_System::describe(engine::ClassBuilder<Sound_System>& c) {
    c.field("DoorOpen", &Sound_System::DoorOpen);
    c.field("Efx_Sound", &Sound_System::Efx_Sound);
    c.field("Test01", &Sound_System::Test01);
    c.operation("DoorSound", &Sound_System::DoorSound);
    c.operation("Fx_Sound", &Sound_System::Fx_Sound);
    c.operation("Test_Sound", &Sound_System::Test_Sound);
}

void Sound_System::play(engine::Ref<engine::AudioSource>& source) {
    // A source left unset in the scene stays silent instead of failing.
    if (source) source->play();
}
