/*
 * Moves its object by setting the position on each fixed update, with the target found once by
 * name at start.
 */
#include "game/icecream/MovingItem.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"

ENGINE_REGISTER(MovingItem)

void MovingItem::describe(engine::ClassBuilder<MovingItem>& c) {
    c.field("speed", &MovingItem::speed);
}

void MovingItem::awake() {
    auto* body = object().get_component<engine::Rigidbody2D>();
    if (!body) body = object().add_component<engine::Rigidbody2D>();
    // Gravity is turned off because fixed_update sets the position itself; a falling body would
    // pull against the slide.
    body->set_gravity_scale(0);
}

void MovingItem::start() {
    // Whatever position the scene gave is replaced before the target is looked up, so without a
    // target the object rests here.
    object().set_position({-2, -2, 0});
    base_pos_ = world().find("BasePos");
    if (!base_pos_)
        world().log().write("icecream: MovingItem on \"" + object().name() +
                            "\" finds no \"BasePos\"; it stays where it is");
}

void MovingItem::fixed_update() {
    if (!base_pos_) return;
    // The target's position is read again on each step, so a target that moves is followed.
    const engine::Vec2 goal = base_pos_->position().xy();
    const engine::Vec2 now = object().position().xy();
    const engine::Vec2 next =
        engine::move_towards(now, goal, speed * world().clock().fixed_delta_time());
    object().set_position({next.x, next.y, 0});
}
