/*
 * Turns a tap on a door into a walk, an opening and a scene load. fn_level_click filters the tap
 * and takes the cart by setting player and x_pos; update steps the cart until it arrives, then
 * starts enum_open, which waits a second and calls the loader. x_pos and opening_ together make
 * the door busy, and any_walk_running reads that across the doors. give_floor_back undoes the hold
 * when the load cannot go ahead.
 */
#include "game/floor/scr_level_select.h"

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "game/common/behaviour_lookup.h"
#include "game/floor/Camera_Touch.h"
#include "game/floor/floor_walk.h"
#include "game/floor/scr_char_movement.h"
#include "game/floor/scr_gotoBilling.h"
#include "game/floor/scr_tab.h"
#include "game/loading/loader_background.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(scr_level_select)

void scr_level_select::describe(engine::ClassBuilder<scr_level_select>& c) {
    c.field("levelToLoad", &scr_level_select::levelToLoad);
    c.field("loadingBg", &scr_level_select::loadingBg);
    c.field("animName", &scr_level_select::animName);
    c.operation("fn_level_click", &scr_level_select::fn_level_click);
}

namespace {

bool any_record(engine::World& world, std::string_view level_name, bool lvlDetails::*flag) {
    scr_level_ctrl* trip = scr_level_ctrl::find(world);
    if (!trip) return false;
    // One matching record with the flag set is enough. A name shorter than the department prefix
    // is passed over before level_name_of is called on it.
    for (const lvlDetails& record : trip->lvl_details)
        if (record.*flag && record.name.size() >= department_entry_prefix.size() &&
            scr_level_ctrl::level_name_of(record) == level_name)
            return true;
    return false;
}

}  // namespace

void scr_level_select::start() {
    loader = object().get_component<ChangeLoad_____BLAAAA>();
    x_pos = -1;
}

bool scr_level_select::fn_checkIfActive() const {
    return any_record(world(), object().name(), &lvlDetails::active);
}

bool scr_level_select::fn_checkIfFinish() const {
    return any_record(world(), object().name(), &lvlDetails::finish);
}

bool scr_level_select::any_walk_running(engine::World& world) {
    for (scr_level_select* door : world.find_components<scr_level_select>())
        if (door->busy()) return true;
    for (scr_gotoBilling* till : world.find_components<scr_gotoBilling>())
        if (till->busy()) return true;
    // While the shopping list is on screen the child is looking at it, not at the doors.
    for (scr_tab* tablet : world.find_components<scr_tab>())
        if (tablet->showing()) return true;
    return false;
}

void scr_level_select::fn_level_click() {
    engine::World& w = world();
    game::play_sound_of(w, "aud_btnPress");
    // Listed is tested before finished, so a finished department without an active record gets the
    // wrong-answer sound.
    if (!fn_checkIfActive()) {
        game::play_sound_of(w, "aud_wrong");
        return;
    }
    if (fn_checkIfFinish()) {
        game::play_sound_of(w, "aud_already_have");
        return;
    }
    // The answers above move nothing, so every tap gets them; only a second walk must wait.
    if (any_walk_running(w)) return;
    engine::Object* cart = floor_walk::active_cart(w);
    if (!cart) return;
    player = cart;
    // The name is stored at the tap but the place only on arrival, so a trip cut short during the
    // walk can leave a name without a fresh place; scr_reloader allows for that.
    floor_walk::store_cart_name(w, *cart);
    anim = cart->get_component<engine::Animator>();
    touch_moved_ = floor_walk::touch_moved_id(anim.get());
    // A value of 0 or more also serves as the walking flag, so the door's rounded x must not be
    // negative. A door at x 12.3 gives the target 12.
    x_pos = engine::round_half_even(object().position().x);
    floor_walk::set_arrows_interactable(w, false);
    if (auto* drag = cart->get_component<Camera_Touch>()) drag->set_enabled(false);
    if (auto* walker = cart->get_component<scr_char_movement>()) walker->x_pos = -1;
}

void scr_level_select::update() {
    if (engine::Object* cart = player.get(); cart && x_pos >= 0) {
        if (!floor_walk::step_toward(*cart, anim.get(), touch_moved_, x_pos, c_speed,
                                     world().clock().delta_time()))
            return;
        // Clearing the target makes the arrival run once per walk. opening_ is set in the same
        // call, so other doors find this one busy from one frame to the next.
        x_pos = -1;
        floor_walk::store_cart_place(world(), *cart);
        if (auto* source = object().get_component<engine::AudioSource>()) source->play();
        opening_ = true;
        start_routine(enum_open(), "enum_open");
        return;
    }
    // The department's scene may not be built yet: its loader gives up and hides, and the
    // child gets the floor back instead of a frozen cart.
    if (LoadingScriptController* screen = watched_.get();
        screen && opening_ && screen->load_failed()) {
        // Forgetting the screen, together with opening_ being cleared, makes one failed load give
        // the floor back just once.
        watched_.reset();
        give_floor_back();
    }
}

engine::Routine scr_level_select::enum_open() {
    if (engine::Animator* door = object().get_component<engine::Animator>()) door->play(animName);
    ChangeLoad_____BLAAAA* hook = loader.get();
    set_loader_background(hook ? hook->oho.get() : nullptr, loadingBg);
    co_await engine::wait_seconds(1);
    // The loader may have been destroyed during the wait, so it is fetched again from the Ref; the
    // pointer taken before the wait must not be used here.
    hook = loader.get();
    if (!hook) {
        give_floor_back();
        co_return;
    }
    // Set before the load begins, so that update can already see a failure on the next frame.
    watched_ = hook->LD;
    hook->Loading(levelToLoad);
}

void scr_level_select::give_floor_back() {
    opening_ = false;
    engine::World& w = world();
    if (engine::Animator* door = object().get_component<engine::Animator>()) door->play("closed");
    floor_walk::set_arrows_interactable(w, true);
    if (engine::Object* cart = player.get()) {
        if (auto* drag = cart->get_component<Camera_Touch>()) drag->set_enabled(true);
        const float x = cart->position().x;
        // Each arrow shows only if there is floor left on its side: at x 0 only the right one, at
        // x 20 both, at x 46 only the left one.
        if (engine::Object* right = w.find_any("Button_R")) right->set_active(x < 46);
        if (engine::Object* left = w.find_any("Button_L")) left->set_active(x > 0);
    }
}
