/*
 * Moves a body sideways after a touch and stops it by watching its distance to the touched point.
 * The distance is stored at the end of one update and measured again at the start of the next; as
 * soon as it grows, the point has been passed. isMoving gates both measurements.
 */
#include "game/floor/TouchAndGo.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(TouchAndGo)

void TouchAndGo::describe(engine::ClassBuilder<TouchAndGo>& c) {
    c.field("moveSpeed", &TouchAndGo::moveSpeed);
    c.field("rb", &TouchAndGo::rb);
}

void TouchAndGo::start() {
    if (!rb) rb = object().get_component<engine::Rigidbody2D>();
}

void TouchAndGo::update() {
    engine::Input& input = world().input();
    if (input.pointer_over_ui()) return;
    if (isMoving) currentDistanceToTouchPos = engine::distance(object().position(), touchPosition);
    if (input.touch_count() > 0 && input.touch(0).phase == engine::TouchPhase::began) {
        touch = input.touch(0);
        // Both distances restart at 0 so that values left from the last move cannot stop the new
        // one in this same frame.
        previousDistanceToTouchPos = 0;
        currentDistanceToTouchPos = 0;
        isMoving = true;
        const engine::Vec2 w = input.screen_to_world(touch.position);
        touchPosition = {w.x, std::clamp(w.y, -2.0f, 4.0f), 0};
        const engine::Vec3 to = touchPosition - object().position();
        const float length = to.length();
        // A touch on the object's own position has no direction, and dividing by its length would
        // fail.
        whereToMove = length > 0.00001f ? to * (1 / length) : engine::Vec3{};
        // The direction is normalised with y included but only x is used, so a point 3 right and 4
        // up gives 0.6 of moveSpeed.
        if (engine::Rigidbody2D* body = rb.get())
            body->set_velocity({whereToMove.x * moveSpeed, 0});
    }
    // Distances of 0.3 then 0.1 let the body run on; 0.1 then 0.2 stop it. Both values then stay
    // as they are, so the velocity is zeroed again in later updates until a new touch.
    if (previousDistanceToTouchPos < currentDistanceToTouchPos) {
        isMoving = false;
        if (engine::Rigidbody2D* body = rb.get()) body->set_velocity({0, 0});
    }
    if (isMoving) previousDistanceToTouchPos = engine::distance(object().position(), touchPosition);
}
