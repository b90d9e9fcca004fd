/*
 * Sends the child back to the store floor when the department closes. closing_steps() does the
 * visible part at once and leaves the rest to the WaitAf() routine, which half a second later
 * turns on the chosen cart's sound and settles who loads the floor. The count is reached through
 * visit_state(), where fn_reset() sets it back to zero.
 */
#include "game/shelf/SCW_Product.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/counters/counter_describe.h"
#include "game/loading/LoadingScriptController.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(SCW_Product)

void SCW_Product::describe(engine::ClassBuilder<SCW_Product>& c) {
    counter_detail::describe_counter(c);
    c.field("LevelName", &SCW_Product::LevelName);
    c.field("callloading", &SCW_Product::callloading);
    c.field("Bevobj1", &SCW_Product::Bevobj1);
    c.field("Cakeobj2", &SCW_Product::Cakeobj2);
    c.field("Candyobj3", &SCW_Product::Candyobj3);
    c.field("Vegobj4", &SCW_Product::Vegobj4);
    c.field("spr", &SCW_Product::spr);
    c.operation("fn_reset", &SCW_Product::fn_reset);
}

void SCW_Product::fn_reset() {
    visit_state().i = 0;
}

void SCW_Product::on_counted(int count) {
    world().log().debug("inc i=" + std::to_string(count));
}

void SCW_Product::closing_steps() {
    if (obj) obj->set_active(false);
    for (engine::Object* door : {Bevobj1.get(), Cakeobj2.get(), Candyobj3.get(), Vegobj4.get()})
        if (door)
            if (auto* box = door->get_component<engine::BoxCollider2D>()) box->set_enabled(true);
    if (callloading) {
        // Off first, so that a screen which is already active starts over instead of staying as it
        // is.
        callloading->set_active(false);
        callloading->set_active(true);
    }
    start_routine(WaitAf(), "WaitAf");
}

// True needs a visible screen, a LoadingScriptController on it, a `flag` of 0 and no failed load;
// if one is lacking, WaitAf() loads scene 2 itself.
bool SCW_Product::loader_takes_the_child_back() const {
    if (!callloading || !callloading->active_in_hierarchy()) return false;
    auto* loader = callloading->get_component<LoadingScriptController>();
    return loader && loader->flag == 0 && !loader->load_failed();
}

// The loader is asked after the wait, so a load that fails within that half second is noticed and
// the floor is loaded from here.
engine::Routine SCW_Product::WaitAf() {
    co_await engine::wait_seconds(0.5f);
    engine::World& w = world();
    const std::string cart = w.settings().get_string("cart_name");
    if (engine::Object* chosen = cart.empty() ? nullptr : w.find_any(cart))
        if (auto* voice = chosen->get_component<engine::AudioSource>()) voice->set_enabled(true);
    // One way back: a second load of the floor beside the loader's would race it, and the
    // loader screen would vanish under the child's eyes.
    if (!loader_takes_the_child_back()) w.scenes().load(store_floor_index);
}

void SCW_Product::fn_passToCart(const engine::Sprite* picture, float size,
                                const engine::AudioClip* aud) {
    scr_level_ctrl::add_goods_to_cart(world(), picture, size, aud, LevelName);
}
