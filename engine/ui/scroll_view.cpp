/*
 * Scrolls by rewriting the content's anchored_position as its rest position plus an offset. Every
 * move goes through set_content_offset, which makes sure the rest position is known, clamps the
 * offset to the overhang and applies it. Offsets are in layout units, while drags and rectangles
 * arrive in pixels and are divided by the viewport's scale.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"

namespace engine {

ENGINE_REGISTER(ScrollView)
void ScrollView::describe(ClassBuilder<ScrollView>& c) {
    c.field("content", &ScrollView::content);
    c.field("vertical", &ScrollView::vertical);
    c.field("horizontal", &ScrollView::horizontal);
}

namespace {
UiRect* rect_of(const Ref<Object>& o) {
    return o ? o->get_component<UiRect>() : nullptr;
}
}  // namespace

void ScrollView::start() {
    // Captured once only: reading it again after a scroll would take the moved position for the
    // rest.
    if (UiRect* r = rect_of(content); r && !rest_known_) {
        rest_ = r->anchored_position;
        rest_known_ = true;
    }
}

Vec2 ScrollView::max_offset() const {
    UiRect* c = rect_of(content);
    std::optional<UiRect::Layout> view = UiRect::layout_of(object());
    if (!c || !view) return {};
    Rect cr = c->screen_rect();
    Vec2 s = view->pixel_scale;
    if (s.x <= 0 || s.y <= 0) return {};
    // A content 600 pixels high in a viewport of 400 at scale 2 can move (600 - 400) / 2 = 100
    // units.
    return {std::max(0.0f, (cr.width - view->rect.width) / s.x),
            std::max(0.0f, (cr.height - view->rect.height) / s.y)};
}

void ScrollView::set_content_offset(Vec2 offset) {
    // The offset may be set before start() has run, and apply() needs the rest position.
    start();
    Vec2 most = max_offset();
    // An axis that is switched off is held at 0, whatever offset was asked for.
    offset_ = {horizontal ? std::clamp(offset.x, 0.0f, most.x) : 0.0f,
               vertical ? std::clamp(offset.y, 0.0f, most.y) : 0.0f};
    apply();
}

void ScrollView::drag_by(Vec2 pixels) {
    std::optional<UiRect::Layout> view = UiRect::layout_of(object());
    if (!view || view->pixel_scale.x <= 0 || view->pixel_scale.y <= 0) return;
    // Dragging up lifts the content; dragging left slides it left.
    set_content_offset(
        {offset_.x - pixels.x / view->pixel_scale.x, offset_.y + pixels.y / view->pixel_scale.y});
}

void ScrollView::apply() {
    if (UiRect* r = rect_of(content))
        r->anchored_position = {rest_.x - offset_.x, rest_.y + offset_.y};
}

}  // namespace engine
