/*
 * Adds the candy department's ending to the shared counter. When the base's leave wait is over,
 * closing_steps() puts the candy into the cart with the sound found at start(), then shows `obj`.
 */
#include "game/counters/SCW_Candy.h"

#include "engine/core/world.h"
#include "game/counters/counter_describe.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(SCW_Candy)

void SCW_Candy::describe(engine::ClassBuilder<SCW_Candy>& c) {
    counter_detail::describe_counter(c);
    c.field("LevelName", &SCW_Candy::LevelName);
    c.field("sprCandy", &SCW_Candy::sprCandy);
}

void SCW_Candy::start() {
    // The base start() must still run, as it resets the class-wide count for a new visit.
    DepartmentItemCounter::start();
    if (engine::Object* o = world().find("aud_pack"))
        aud_pack = o->get_component<engine::AudioSource>();
}

void SCW_Candy::closing_steps() {
    // The goods first: the way back may start loading the floor as it shows.
    fn_passToCart(sprCandy, 0.15f, aud_pack ? aud_pack->clip : nullptr);
    if (obj) obj->set_active(true);
}

// Adds this scene's LevelName to the call. `aud` is null when start() found no audio source on
// "aud_pack".
void SCW_Candy::fn_passToCart(const engine::Sprite* spr, float size, const engine::AudioClip* aud) {
    scr_level_ctrl::add_goods_to_cart(world(), spr, size, aud, LevelName);
}
