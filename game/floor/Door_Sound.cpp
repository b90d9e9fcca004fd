/*
 * Plays the door's sound when asked, from the wired source if there is one and otherwise from a
 * source on the same object; while disabled or inactive it stays silent.
 */
#include "game/floor/Door_Sound.h"

#include "engine/core/describe.h"
#include "engine/core/object.h"

ENGINE_REGISTER(Door_Sound)

void Door_Sound::describe(engine::ClassBuilder<Door_Sound>& c) {
    c.field("DoorSound", &Door_Sound::DoorSound);
    c.operation("openDoor", &Door_Sound::openDoor);
}

void Door_Sound::openDoor() {
    if (!is_active_and_enabled()) return;
    engine::AudioSource* source =
        DoorSound ? DoorSound.get() : object().get_component<engine::AudioSource>();
    if (source) source->play();
}
