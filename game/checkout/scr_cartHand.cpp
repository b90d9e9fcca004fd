/*
 * Sets up the hand and the dark overlay according to the saved "exp" key. With the key the overlay
 * is hidden and a routine blinks the hand for as long as it has a renderer; without it both are
 * shown and no blinking starts.
 */
#include "game/checkout/scr_cartHand.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

ENGINE_REGISTER(scr_cartHand)

void scr_cartHand::describe(engine::ClassBuilder<scr_cartHand>&) {}

void scr_cartHand::start() {
    engine::SpriteRenderer* dark = nullptr;
    if (engine::Object* bg = world().find("black bg"))
        dark = bg->get_component<engine::SpriteRenderer>();
    auto* hand = object().get_component<engine::SpriteRenderer>();
    if (world().settings().has_key("exp")) {
        if (dark) dark->set_enabled(false);
        if (hand) start_routine(enum_blink(), "enum_blink");
        return;
    }
    // A first time at the counter: the hand stays up over the dark overlay until the first tap.
    if (hand) hand->set_enabled(true);
    if (dark) dark->set_enabled(true);
}

engine::Routine scr_cartHand::enum_blink() {
    for (;;) {
        auto* hand = object().get_component<engine::SpriteRenderer>();
        if (!hand) co_return;
        // The state before the wait picks its length, then the state flips: a hand shown at first
        // goes after 3 s and returns at 18 s.
        co_await engine::wait_seconds(hand->enabled() ? shown_for : hidden_for);
        // Fetched again because the renderer may have gone during the wait.
        hand = object().get_component<engine::SpriteRenderer>();
        if (!hand) co_return;
        hand->set_enabled(!hand->enabled());
    }
}
