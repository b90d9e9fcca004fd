/*
 * Converts a screen size into pixels per layout unit, and keeps the canvas known to the Ui service
 * from attached() until detached().
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {

ENGINE_REGISTER(Canvas)
void Canvas::describe(ClassBuilder<Canvas>& c) {
    c.field("reference_resolution", &Canvas::reference_resolution);
    c.field("match", &Canvas::match);
    c.field("sorting_order", &Canvas::sorting_order);
}

void Canvas::attached() {
    world().service<Ui>().add(*this);
}
void Canvas::detached() {
    world().service<Ui>().remove(*this);
}

float Canvas::scale_factor(Vec2 screen) const {
    // A zero or negative size has no usable ratio or logarithm, so the scale falls back to 1.
    if (screen.x <= 0 || screen.y <= 0 || reference_resolution.x <= 0 ||
        reference_resolution.y <= 0)
        return 1;
    // Blending in log space makes a screen twice as wide and half as high come out even.
    float log_w = std::log2(screen.x / reference_resolution.x);
    float log_h = std::log2(screen.y / reference_resolution.y);
    float m = clamp01(match);
    // With reference 1024x768, screen 2048x768 and match 0.5, the logs are 1 and 0, giving 2^0.5,
    // about 1.41.
    return std::exp2(log_w + (log_h - log_w) * m);
}

float Canvas::scale_factor() const {
    return scale_factor(world().backend().screen_size());
}

Rect Canvas::screen_rect() const {
    Vec2 s = world().backend().screen_size();
    return {0, 0, s.x, s.y};
}

}  // namespace engine
