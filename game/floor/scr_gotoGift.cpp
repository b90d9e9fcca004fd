/*
 * Answers the gift button by noting the active cart's name and place before it leaves for the
 * reward scene.
 */
#include "game/floor/scr_gotoGift.h"

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/behaviour_lookup.h"
#include "game/floor/floor_walk.h"

ENGINE_REGISTER(scr_gotoGift)

void scr_gotoGift::describe(engine::ClassBuilder<scr_gotoGift>& c) {
    c.operation("fn_gotoGift", &scr_gotoGift::fn_gotoGift);
}

void scr_gotoGift::fn_gotoGift() {
    engine::World& w = world();
    game::play_sound_of(w, "aud_btnPress");
    player = floor_walk::active_cart(w);
    // Without an active cart nothing is stored, but the scene still loads.
    if (engine::Object* cart = player.get()) {
        floor_walk::store_cart_name(w, *cart);
        floor_walk::store_cart_place(w, *cart);
    }
    w.scenes().load("Reward_Collection");
}
