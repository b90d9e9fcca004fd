#include "game/floor/Door_Sound.h"

#include "engine/core/describe.h"
#include "engine/core/object.h"

ENGINE_REGISTER(Door_Sound)

void Door_Sound::describe(engine::ClassBuilder<Door_Sound>& c) {
    c.field("aud", &Door_Sound::aud);
    c.operation("fn_doorOpen", &Door_Sound::fn_doorOpen);
}

void Door_Sound::fn_doorOpen() {
    if (!is_active_and_enabled()) return;
    engine::AudioSource* source = aud ? aud.get() : object().get_component<engine::AudioSource>();
    if (source) source->play();
}
