/*
 * Moves its own object sideways after one of two targets, chosen again each frame. start() jumps
 * straight to the target, and update() then glides, holding y at 0 and keeping z.
 */
#include "game/floor/Cam_Follow.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(Cam_Follow)

void Cam_Follow::describe(engine::ClassBuilder<Cam_Follow>& c) {
    c.field("playerTank1", &Cam_Follow::playerTank1);
    c.field("playerTank2", &Cam_Follow::playerTank2);
    c.field("P1", &Cam_Follow::P1);
}

engine::Object* Cam_Follow::followed() const {
    engine::Object* first = P1.get();
    return first && first->active_in_hierarchy() ? playerTank1.get() : playerTank2.get();
}

void Cam_Follow::start() {
    engine::Object* target = followed();
    if (!target) return;
    engine::Vec3 p = object().position();
    object().set_position({target->position().x, 0, p.z});
}

void Cam_Follow::update() {
    engine::Object* target = followed();
    if (!target) return;
    engine::Vec3 p = object().position();
    // Clamped so that a long frame cannot overshoot: 0.02 seconds covers a fifth of the gap, 0.1
    // or more all of it.
    const float t = engine::clamp01(c_speed * world().clock().delta_time());
    object().set_position(engine::lerp(p, engine::Vec3{target->position().x, 0, p.z}, t));
}
