/*
 * Turns a sideways drag of the first finger into a left or right press on the walker that start
 * finds on the same object.
 */
#include "game/floor/Camera_Touch.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/floor/scr_char_movement.h"

ENGINE_REGISTER(Camera_Touch)

void Camera_Touch::describe(engine::ClassBuilder<Camera_Touch>&) {}

void Camera_Touch::start() {
    scr_btn = object().get_component<scr_char_movement>();
}

void Camera_Touch::update() {
    engine::Input& input = world().input();
    if (input.touch_count() == 0 || input.pointer_over_ui()) return;
    const engine::Touch& touch = input.touch(0);
    if (touch.phase != engine::TouchPhase::moved) return;
    scr_char_movement* walker = scr_btn.get();
    if (!walker) return;
    // The limit applies to one frame's movement, not to the whole drag: 4 pixels in each of ten
    // frames do nothing, 6 in one frame call btn_left.
    if (touch.delta.x > drag_pixels)
        walker->btn_left();
    else if (touch.delta.x < -drag_pixels)
        walker->btn_right();
}
