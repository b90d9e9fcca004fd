/*
 * Ends a counter by showing its closing object and handing one good to the cart; the limit and
 * Increase come from DepartmentItemCounter.
 */
#include "game/counters/SceneChangeWait.h"

#include "engine/core/world.h"
#include "game/counters/counter_describe.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(SceneChangeWait)

void SceneChangeWait::describe(engine::ClassBuilder<SceneChangeWait>& c) {
    counter_detail::describe_counter(c);
    c.field("LevelName", &SceneChangeWait::LevelName);
    c.field("sprBevco", &SceneChangeWait::sprBevco);
    c.field("aud", &SceneChangeWait::aud);
}

void SceneChangeWait::closing_steps() {
    if (obj) obj->set_active(true);
    // An unset audio source is passed on as a null clip, and the good is still handed over.
    fn_passToCart(sprBevco, 0.5f, aud ? aud->clip : nullptr);
}

void SceneChangeWait::fn_passToCart(const engine::Sprite* spr, float size,
                                    const engine::AudioClip* clip) {
    scr_level_ctrl::add_goods_to_cart(world(), spr, size, clip, LevelName);
}
