/*
 * Resolves anchored rectangles to screen pixels by recursion: layout_of climbs the parents until
 * it meets the outermost canvas, then layout_in places each object inside its parent's result on
 * the way back. Nothing is cached, so each query walks the chain again and sees the current field
 * values.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine {

ENGINE_REGISTER(UiRect)
void UiRect::describe(ClassBuilder<UiRect>& c) {
    c.field("anchor_min", &UiRect::anchor_min);
    c.field("anchor_max", &UiRect::anchor_max);
    c.field("pivot", &UiRect::pivot);
    c.field("anchored_position", &UiRect::anchored_position);
    c.field("size", &UiRect::size);
}

namespace {
// The outermost canvas at or above an object.
Canvas* root_canvas(const Object* o) {
    Canvas* found = nullptr;
    // The loop runs on past a hit, so a higher canvas replaces a lower one; a null start gives
    // nullptr, which layout_of relies on for a root object.
    for (; o; o = o->parent())
        if (Canvas* c = o->get_component<Canvas>()) found = c;
    return found;
}
}  // namespace

Canvas* UiRect::canvas() const {
    return root_canvas(&object());
}

std::optional<UiRect::Layout> UiRect::layout_of(const Object& object) {
    // A canvas nested in another fails this test and is laid out like any other object.
    if (Canvas* c = object.get_component<Canvas>(); c && root_canvas(object.parent()) == nullptr) {
        Rect screen = c->screen_rect();
        float s = c->scale_factor(Vec2{screen.width, screen.height});
        return Layout{screen, {s, s}};
    }
    if (!object.parent()) return std::nullopt;
    return layout_in(object, layout_of(*object.parent()));
}

std::optional<UiRect::Layout> UiRect::layout_in(const Object& object,
                                                const std::optional<Layout>& parent) {
    const UiRect* r = object.get_component<UiRect>();
    if (!parent || !r) return parent;  // a plain object passes its parent's layout on

    const Rect& p = parent->rect;
    const Vec2 s = parent->pixel_scale;
    float ax0 = p.x + r->anchor_min.x * p.width, ax1 = p.x + r->anchor_max.x * p.width;
    float ay0 = p.y + r->anchor_min.y * p.height, ay1 = p.y + r->anchor_max.y * p.height;
    float sx = object.transform.scale.x, sy = object.transform.scale.y;
    float w = ((ax1 - ax0) + r->size.x * s.x) * sx;
    float h = ((ay1 - ay0) + r->size.y * s.y) * sy;
    // The object's own scale is left out here, so it grows the rectangle around the pivot point
    // without moving that point.
    float px = ax0 + (ax1 - ax0) * r->pivot.x + r->anchored_position.x * s.x;
    float py = ay0 + (ay1 - ay0) * r->pivot.y + r->anchored_position.y * s.y;
    Layout out;
    // Parent 800 wide at x 0, pixel scale 2, anchors and pivot 0.5, anchored_position 0, size 100,
    // own scale 1: w is 200, px 400, x 300.
    out.rect = {px - r->pivot.x * w, py - r->pivot.y * h, w, h};
    if (w < 0) out.rect.x += w, out.rect.width = -w;  // mirrored by a negative scale
    if (h < 0) out.rect.y += h, out.rect.height = -h;
    // Absolute values keep the children unmirrored under a negative scale.
    out.pixel_scale = {s.x * std::fabs(sx), s.y * std::fabs(sy)};
    return out;
}

Rect UiRect::screen_rect() const {
    std::optional<Layout> l = layout_of(object());
    return l ? l->rect : Rect{};
}

Vec2 UiRect::pixel_scale() const {
    std::optional<Layout> l = layout_of(object());
    return l ? l->pixel_scale : Vec2{1, 1};
}

int UiRect::animated_property(std::string_view name) const {
    // These numbers must match the cases of set_animated_property; -1 lands in its default and
    // changes nothing.
    if (name == "size.x") return 0;
    if (name == "size.y") return 1;
    if (name == "anchored_position.x") return 2;
    if (name == "anchored_position.y") return 3;
    return -1;
}

void UiRect::set_animated_property(int property, const AnimatedValue& v) {
    switch (property) {
        case 0:
            size.x = v.number;
            break;
        case 1:
            size.y = v.number;
            break;
        case 2:
            anchored_position.x = v.number;
            break;
        case 3:
            anchored_position.y = v.number;
            break;
        default:
            break;
    }
}

}  // namespace engine
