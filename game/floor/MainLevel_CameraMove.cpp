/*
 * Moves its object right by panSpeed units per second while the pan condition holds, and clamps x
 * in every update whether it moved or not.
 */
#include "game/floor/MainLevel_CameraMove.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(MainLevel_CameraMove)

void MainLevel_CameraMove::describe(engine::ClassBuilder<MainLevel_CameraMove>& c) {
    c.field("panSpeed", &MainLevel_CameraMove::panSpeed);
    c.field("panLimit", &MainLevel_CameraMove::panLimit);
    c.field("panBoarderThickness", &MainLevel_CameraMove::panBoarderThickness);
}

void MainLevel_CameraMove::update() {
    engine::Input& input = world().input();
    engine::Vec3& p = object().transform.position;
    const float screen_height = world().backend().screen_size().y;
    // Mouse y grows upward: on a screen 600 high with a border of 10, the pan begins at y 590.
    if (input.key_went_down(engine::Key::w) ||
        input.mouse_position().y >= screen_height - panBoarderThickness)
        p.x += panSpeed * world().clock().delta_time();
    // panLimit.x must not be negative, since clamp needs its bounds in order; at 0 it pins x to 0.
    p.x = std::clamp(p.x, -panLimit.x, panLimit.x);
}
