#pragma once
// A canvas: the root of an interface tree, drawn in screen space over the world. Its layout
// units are those of the reference resolution; the scale to pixels follows the screen size,
// matching the width (match 0), the height (match 1) or a blend of both (in log space).
// Canvases draw by sorting_order (higher on top), equal orders in hierarchy order.
#include "engine/core/component.h"

namespace engine {

class Canvas : public Component {
    ENGINE_CLASS(Canvas)
  public:
    Vec2 reference_resolution{1024, 768};
    float match = 0.5f;  // 0: match width, 1: match height
    int sorting_order = 0;

    // Pixels per layout unit for a screen size.
    float scale_factor(Vec2 screen_size) const;
    float scale_factor() const;  // for the backend's current screen size
    // The whole screen, in pixels from the bottom left.
    Rect screen_rect() const;

    void attached() override;
    void detached() override;
};

}  // namespace engine
