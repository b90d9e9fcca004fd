#pragma once
// An anchored rectangle of the interface, laid out inside the nearest parent UiRect (or the
// canvas) in layout units of the canvas:
//   - anchor_min / anchor_max: fractions of the parent rectangle the corners hang on;
//   - size: added to the stretch between the anchors (with equal anchors it is the size);
//   - pivot: the point of this rectangle (fraction from the bottom left) that sits at
//     anchored_position, measured from the anchors' point chosen by the same pivot;
//   - the object's transform scale (x, y) scales the rectangle around its pivot and
//     everything below it. Rotation is not used by the interface.
// Animated properties: "size.x", "size.y" (a track keying "size" with [x, y] sets both),
// "anchored_position.x", "anchored_position.y".
#include <optional>

#include "engine/core/component.h"

namespace engine {

class Canvas;

class UiRect : public Component {
    ENGINE_CLASS(UiRect)
  public:
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchored_position;
    Vec2 size{100, 100};

    // The rectangle on screen in pixels (origin bottom left), through the parents.
    Rect screen_rect() const;
    // Pixels per layout unit at this rectangle (canvas scale times the transform scales).
    Vec2 pixel_scale() const;
    // The canvas this rectangle belongs to (the outermost one above it); nullptr when none.
    Canvas* canvas() const;

    int animated_property(std::string_view name) const override;
    void set_animated_property(int property, const AnimatedValue& value) override;

    struct Layout {
        Rect rect;         // pixels
        Vec2 pixel_scale;  // pixels per layout unit for the children
    };
    // The layout of an object of an interface tree: its UiRect's, or the canvas's for a
    // canvas object; nullopt outside any canvas.
    static std::optional<Layout> layout_of(const Object& object);
    // The same for an object inside a canvas whose parent's layout is known already: a walk
    // down the tree lays each object out once instead of walking up to the canvas for each.
    static std::optional<Layout> layout_in(const Object& object,
                                           const std::optional<Layout>& parent);
};

}  // namespace engine
