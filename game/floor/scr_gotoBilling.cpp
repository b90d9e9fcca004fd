/*
 * Carries a finished trip to the checkout in stages: fn_level_click() claims the door,
 * enum_billing() waits and picks up the cart, update() walks it, and enum_load() hands over to the
 * loader. running_ is held from the first stage on and turns away a second start, while x_pos
 * tells update() whether a walk is under way. update() also watches the load afterwards and gives
 * the floor back if it fails, so that a later tap can run the chain again.
 */
#include "game/floor/scr_gotoBilling.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/behaviour_lookup.h"
#include "game/floor/Camera_Touch.h"
#include "game/floor/floor_walk.h"
#include "game/floor/scr_char_movement.h"
#include "game/floor/scr_idelHai.h"
#include "game/floor/scr_level_select.h"
#include "game/floor/scr_tab.h"
#include "game/loading/loader_background.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(scr_gotoBilling)

void scr_gotoBilling::describe(engine::ClassBuilder<scr_gotoBilling>& c) {
    c.field("levelToLoad", &scr_gotoBilling::levelToLoad);
    c.field("loadingBg", &scr_gotoBilling::loadingBg);
    c.operation("fn_level_click", &scr_gotoBilling::fn_level_click);
    c.operation("fn_door_tap", &scr_gotoBilling::fn_door_tap);
}

// Only active records count as listed. With six active and four finished the result is 2. With
// none active it is -1 rather than 0, so a list not yet drawn can't pass for a completed one.
int scr_gotoBilling::departments_left(engine::World& world) {
    scr_level_ctrl* trip = scr_level_ctrl::find(world);
    if (!trip) return -1;
    int listed = 0, left = 0;
    for (const lvlDetails& d : trip->lvl_details) {
        if (!d.active) continue;
        ++listed;
        if (!d.finish) ++left;
    }
    return listed == 0 ? -1 : left;
}

void scr_gotoBilling::fn_door_tap() {
    engine::World& w = world();
    // Played before the running_ check, so a tap during the walk still gets its click.
    game::play_sound_of(w, "aud_btnPress");
    if (running_) return;
    const int left = departments_left(w);
    // Before a cart is chosen there is no list yet: the press is answer enough.
    if (left < 0) return;
    if (left == 0) {
        // The walk normally starts on its own; a tap starts it again if its load gave up.
        fn_level_click();
        return;
    }
    // The count becomes part of the sound's name: two departments left plays "aud_left_2".
    game::play_sound_of(w, "aud_left_" + std::to_string(left));
    // Seen as well as heard: the door rattles, shut.
    if (auto* door = object().get_component<engine::Animator>()) door->play("locked");
}

void scr_gotoBilling::start() {
    loader = object().get_component<ChangeLoad_____BLAAAA>();
    x_pos = -1;
}

void scr_gotoBilling::fn_level_click() {
    if (running_) return;
    if (engine::Object* cart = floor_walk::active_cart(world()))
        if (auto* wave = cart->get_component<scr_idelHai>()) wave->set_enabled(false);
    // Set before the routine's first wait, so taps during the seconds before the walk can't start
    // a second one.
    running_ = true;
    start_routine(enum_billing(), "enum_billing");
}

engine::Routine scr_gotoBilling::enum_billing() {
    co_await engine::wait_seconds(tablet_delay);
    if (engine::Object* tab = world().find("tab"))
        if (auto* tablet = tab->get_component<scr_tab>()) tablet->fn_scaleUp();
    co_await engine::wait_seconds(walk_delay);
    engine::World& w = world();
    // Looked up only after both waits, so it is the cart active at the moment of the walk. Without
    // one, running_ is released and the door can be tried again.
    engine::Object* cart = floor_walk::active_cart(w);
    if (!cart) {
        running_ = false;
        co_return;
    }
    player = cart;
    floor_walk::store_cart_name(w, *cart);
    anim = cart->get_component<engine::Animator>();
    touch_moved_ = floor_walk::touch_moved_id(anim.get());
    // A target of 0 or more, together with player, is what makes update() start walking.
    x_pos = 0;
    if (auto* voice = object().get_component<engine::AudioSource>()) voice->play();
    // Drops any arrow walk still in progress, which would otherwise pull the cart towards its own
    // stop.
    if (auto* walker = cart->get_component<scr_char_movement>()) walker->x_pos = -1;
    floor_walk::set_arrows_active(w, false);
    if (auto* drag = cart->get_component<Camera_Touch>()) drag->set_enabled(false);
}

void scr_gotoBilling::update() {
    if (engine::Object* cart = player.get(); cart && x_pos >= 0) {
        if (!floor_walk::step_toward(*cart, anim.get(), touch_moved_, x_pos, c_speed,
                                     world().clock().delta_time()))
            return;
        // Cleared on arrival so that the place is stored and the load started once, not on every
        // later frame.
        x_pos = -1;
        floor_walk::store_cart_place(world(), *cart);
        start_routine(enum_load(), "enum_load");
        return;
    }
    // No checkout scene yet: the loader hides again and the child keeps the floor.
    if (LoadingScriptController* screen = watched_.get();
        screen && running_ && screen->load_failed()) {
        // Dropped first, so one failed load is handled in a single frame.
        watched_.reset();
        running_ = false;
        floor_walk::set_arrows_active(world(), true);
        floor_walk::set_drag_enabled(world(), true);
        if (engine::Object* cart = player.get()) {
            if (cart->position().x <= 0)
                if (engine::Object* left = world().find_any("Button_L")) left->set_active(false);
            // The cart is the child's again, greeting and all.
            if (auto* wave = cart->get_component<scr_idelHai>()) wave->set_enabled(true);
        }
    }
}

engine::Routine scr_gotoBilling::enum_load() {
    ChangeLoad_____BLAAAA* hook = loader.get();
    set_loader_background(hook ? hook->oho.get() : nullptr, loadingBg);
    co_await engine::wait_seconds(load_delay);
    // Fetched again because the loader may have gone during the wait.
    hook = loader.get();
    if (!hook) {
        running_ = false;
        co_return;
    }
    // Kept before the load is asked for, so update() already has the screen on which to notice a
    // failure.
    watched_ = hook->LD;
    hook->Loading(levelToLoad);
}
