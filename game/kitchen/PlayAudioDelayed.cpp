/*
 * Plays the "choose in order" voice 1.5 seconds after PlayAudiobyDelayed() is called, using an
 * audio source that awake() looks up by object name.
 */
#include "game/kitchen/PlayAudioDelayed.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(PlayAudioDelayed)

void PlayAudioDelayed::describe(engine::ClassBuilder<PlayAudioDelayed>& c) {
    c.operation("PlayAudiobyDelayed", &PlayAudioDelayed::PlayAudiobyDelayed);
}

void PlayAudioDelayed::awake() {
    if (engine::Object* voice = world().find("aud_CHOOSE_IN_ORDER"))
        CHOOSE_IN_ORDER = voice->get_component<engine::AudioSource>();
}

void PlayAudioDelayed::PlayAudiobyDelayed() {
    start_routine(Delay(), "Delay");
}

engine::Routine PlayAudioDelayed::Delay() {
    co_await engine::wait_seconds(1.5f);
    // Tested after the wait, since the voice object may not have been found or may have gone
    // meanwhile.
    if (CHOOSE_IN_ORDER)
        CHOOSE_IN_ORDER->play();
    else
        world().log().write("kitchen: PlayAudioDelayed: no \"aud_CHOOSE_IN_ORDER\" to play");
}
