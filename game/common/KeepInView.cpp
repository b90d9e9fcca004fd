/*
 * Measures the outline once in start, then scales and places the object afresh in each
 * late_update. The shrink is worked out from the initial scale, so it does not build up from frame
 * to frame; only last_fit_ carries over, to recover the height of the outline's middle from the
 * object's position.
 */
#include "game/common/KeepInView.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

ENGINE_REGISTER(KeepInView)

void KeepInView::describe(engine::ClassBuilder<KeepInView>& c) {
    c.field("outline", &KeepInView::outline);
    c.field("side", &KeepInView::side);
    c.field("margin", &KeepInView::margin);
    c.field("widest_share", &KeepInView::widest_share);
}

void KeepInView::start() {
    const engine::SpriteRenderer* picture = outline.get();
    if (picture == nullptr) {
        world().log().write("KeepInView: [" + object().name() + "] has no outline to keep in view");
        return;
    }
    at_right_ = side == "right";
    initial_scale_ = object().transform.scale;
    const engine::Rect b = picture->bounds();
    const engine::Vec3 p = object().position();
    extent_ = {b.x - p.x, b.y - p.y, b.width, b.height};
    // An outline without width or height would be a divisor of zero in late_update, which leaves
    // the object alone while this is false.
    measured_ = extent_.width > 0 && extent_.height > 0;
}

void KeepInView::late_update() {
    const engine::Camera* camera = engine::Camera::main(world());
    if (!measured_ || camera == nullptr) return;
    const engine::Rect screen = camera->pixel_rect();
    if (!(screen.width > 0 && screen.height > 0)) return;
    const float half_h = camera->orthographic_size;
    const float half_w = half_h * screen.width / screen.height;
    const engine::Vec2 c = camera->center();
    // With orthographic size 5 on a 4:3 screen the view is 13.33 wide; a share of 0.24 allows 3.2,
    // so a board 4 wide gets 0.8.
    const float fit = std::min({1.0f, widest_share * 2 * half_w / extent_.width,
                                (2 * half_h - 2 * margin) / extent_.height});
    engine::Vec3 scale = initial_scale_;
    scale.x *= fit;
    scale.y *= fit;
    object().transform.scale = scale;
    engine::Vec3 p = object().position();
    // The outline's middle stays at its height; only its side moves to the edge.
    const float middle_y = p.y + (extent_.y + extent_.height / 2) * last_fit_;
    p.y = middle_y - (extent_.y + extent_.height / 2) * fit;
    p.x = at_right_ ? c.x + half_w - margin - (extent_.x + extent_.width) * fit
                    : c.x - half_w + margin - extent_.x * fit;
    // Stored only after middle_y has used the previous value.
    last_fit_ = fit;
    object().set_position(p);
}
