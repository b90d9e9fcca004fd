/*
 * Converts between screen pixels and world units through the camera's viewport, and keeps the
 * Render service informed of cameras coming, going and being switched. Both conversions go through
 * pixel_rect and a relative position within it, so they undo each other, up to rounding, while the
 * rectangle and orthographic size are positive.
 */
#include "engine/render/camera.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/render.h"

namespace engine {

ENGINE_REGISTER(Camera)
void Camera::describe(ClassBuilder<Camera>& c) {
    c.field("orthographic_size", &Camera::orthographic_size);
    c.field("background", &Camera::background);
    c.field("viewport", &Camera::viewport_);
}

Rect Camera::pixel_rect() const {
    Vec2 screen = world().backend().screen_size();
    return {viewport_[0] * screen.x, viewport_[1] * screen.y, viewport_[2] * screen.x,
            viewport_[3] * screen.y};
}

Vec2 Camera::center() const {
    return object().position().xy();
}

Vec2 Camera::screen_to_world(Vec2 pixels) const {
    Rect r = pixel_rect();
    // An empty viewport would divide by zero below, so every pixel maps to the centre.
    if (r.width <= 0 || r.height <= 0) return center();
    float half_h = orthographic_size;
    float half_w = orthographic_size * r.width / r.height;
    float u = (pixels.x - r.x) / r.width;
    float v = (pixels.y - r.y) / r.height;
    Vec2 c = center();
    // With size 5, centre (0, 0) and a 1600 by 800 viewport at the origin, half_w is 10; pixel
    // (1200, 400) gives u 0.75, v 0.5 and the point (5, 0).
    return {c.x + (2 * u - 1) * half_w, c.y + (2 * v - 1) * half_h};
}

Vec2 Camera::world_to_screen(Vec2 world_point) const {
    Rect r = pixel_rect();
    if (r.width <= 0 || r.height <= 0 || orthographic_size <= 0) return {r.x, r.y};
    float half_h = orthographic_size;
    float half_w = orthographic_size * r.width / r.height;
    Vec2 c = center();
    float u = ((world_point.x - c.x) / half_w + 1) / 2;
    float v = ((world_point.y - c.y) / half_h + 1) / 2;
    return {r.x + u * r.width, r.y + v * r.height};
}

CameraView Camera::view() const {
    CameraView v;
    v.center = center();
    v.orthographic_size = orthographic_size;
    v.viewport = viewport();
    v.background = background;
    return v;
}

bool Camera::is_main() const {
    return main(world()) == this;
}

Camera* Camera::main(World& world) {
    return world.service<Render>().main_camera();
}

void Camera::attached() {
    world().service<Render>().camera_added(*this);
}
void Camera::detached() {
    world().service<Render>().camera_removed(*this);
}
void Camera::on_enable() {
    // Switching a camera on can change which one comes first, so the cached choice is dropped.
    world().service<Render>().invalidate_main_camera();
}
void Camera::on_disable() {
    world().service<Render>().invalidate_main_camera();
}

}  // namespace engine
