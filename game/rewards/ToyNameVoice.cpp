/*
 * Speaks the name of a toy, either the stored "gift" after a delay or a card requested through
 * say_card(). Both routes pass a sprite name to say(), which looks it up in toy_names and plays
 * the voice clip on this object's AudioSource.
 */
#include "game/rewards/ToyNameVoice.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/rewards/reward_pictures.h"
#include "game/rewards/toy_names.h"

ENGINE_REGISTER(ToyNameVoice)

void ToyNameVoice::describe(engine::ClassBuilder<ToyNameVoice>& c) {
    c.field("delay", &ToyNameVoice::delay);
    c.operation("say_card", &ToyNameVoice::say_card);
}

void ToyNameVoice::start() {
    if (!world().settings().has_key("gift")) return;
    start_routine(enum_say(), "enum_say");
}

engine::Routine ToyNameVoice::enum_say() {
    co_await engine::wait_seconds(delay);
    // Read after the wait, so a gift stored during the delay is the one spoken.
    say(world().settings().get_string("gift"));
}

void ToyNameVoice::say_card(std::string card) {
    engine::Object* entry = world().find(card);
    if (!entry) return;
    // The cover "D" hides a toy never won (or the one about to be revealed): its name waits.
    if (engine::Object* cover = entry->find_child("D"))
        if (auto* drawn = cover->get_component<engine::SpriteRenderer>(); drawn && drawn->enabled())
            return;
    // Reached when there is no cover, or its picture is missing or disabled.
    if (auto* picture = entry->get_component<engine::SpriteRenderer>())
        say(rewards::sprite_name(*picture));
}

void ToyNameVoice::say(const std::string& sprite) {
    engine::World& w = world();
    const toy_names::ToyName* toy = toy_names::find(sprite);
    // An unknown sprite name is logged and leaves the source's clip as it was.
    if (!toy) {
        w.log().write("rewards: no name for the toy \"" + sprite + "\"");
        return;
    }
    auto* source = object().get_component<engine::AudioSource>();
    if (!source) return;
    source->clip = w.assets().clip(toy->voice);
    source->play();
}
