/*
 * Shifts the view against the pointer's movement, so the scene seems to be pulled along. update
 * handles the first finger, then the mouse, and clamps the result last. Both paths report their
 * movement through tell_direction, which uses the animator ids that start looked up. The arrow
 * operations change x directly and leave any overshoot to the next clamp in update.
 */
#include "game/floor/MainLevel_PlayerHome.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(MainLevel_PlayerHome)

void MainLevel_PlayerHome::describe(engine::ClassBuilder<MainLevel_PlayerHome>& c) {
    c.field("speed", &MainLevel_PlayerHome::speed);
    c.field("xBoundaryLowerLimit", &MainLevel_PlayerHome::xBoundaryLowerLimit);
    c.field("xBoundaryUpperLimit", &MainLevel_PlayerHome::xBoundaryUpperLimit);
    c.field("Char", &MainLevel_PlayerHome::Char);
    c.operation("ButtonLeft", &MainLevel_PlayerHome::ButtonLeft);
    c.operation("ButtonRight", &MainLevel_PlayerHome::ButtonRight);
}

void MainLevel_PlayerHome::start() {
    if (engine::Animator* a = Char.get()) {
        direction_ = a->parameter_id("Direction");
        touch_moved_ = a->parameter_id("TouchMoved");
    }
}

void MainLevel_PlayerHome::clamp_place() {
    engine::Vec3& p = object().transform.position;
    // The lower limit must not exceed the upper one, as std::clamp requires; with both at their
    // default of 0 the view cannot leave x 0.
    p.x = std::clamp(p.x, xBoundaryLowerLimit, xBoundaryUpperLimit);
    p.z = -10;
}

void MainLevel_PlayerHome::tell_direction(float movement) {
    engine::Animator* a = Char.get();
    if (!a) return;
    // A movement of exactly 0 keeps the last direction but still sets TouchMoved, so a mouse held
    // still counts as dragging.
    if (movement < 0) a->set_bool(direction_, true);
    if (movement > 0) a->set_bool(direction_, false);
    a->set_bool(touch_moved_, true);
}

void MainLevel_PlayerHome::update() {
    engine::Input& input = world().input();
    if (input.pointer_over_ui()) return;
    if (input.touch_count() > 0 && input.touch(0).phase == engine::TouchPhase::moved) {
        const float d = input.touch(0).delta.x;
        // The delta is already one frame's distance, so no frame time enters: at speed 0.01 a
        // 50-pixel move right shifts the view 0.5 left.
        object().transform.position.x -= speed * d;
        clamp_place();
        tell_direction(d);
    }
    // Has to come before the mouse part: without a finger the flag is cleared here in each such
    // frame, and a held mouse sets it again below.
    if (input.touch_count() == 0)
        if (engine::Animator* a = Char.get()) a->set_bool(touch_moved_, false);

    const engine::Vec2 mouse = input.mouse_position();
    // Restarts the measurement at the press; otherwise the first step would span the gap from
    // where the previous drag ended.
    if (input.mouse_went_down()) lastPosition = {mouse.x, mouse.y, 0};
    if (input.mouse_held()) {
        const float m = mouse.x - lastPosition.x;
        object().transform.position.x -= 0.01f * m;
        lastPosition = {mouse.x, mouse.y, 0};
        tell_direction(m);
    }
    if (input.mouse_went_up())
        if (engine::Animator* a = Char.get()) a->set_bool(touch_moved_, false);
    clamp_place();
}

// The two arrows step differently (a frame-time step left, a fixed 3 units right); scenes
// that use them are tuned to exactly that.
void MainLevel_PlayerHome::ButtonLeft() {
    // The margin is tested before the step, so the step can still overshoot: with a lower limit of
    // 0, x 1.5 and a 0.02 s frame it moves 2 units to -0.5, which update's clamp brings back to 0.
    if (object().transform.position.x > xBoundaryLowerLimit + 1)
        object().transform.position.x -= 100 * world().clock().delta_time();
}

void MainLevel_PlayerHome::ButtonRight() {
    if (object().transform.position.x < xBoundaryUpperLimit - 1) object().transform.position.x += 3;
}
