#pragma once
// A picture of the interface, filling its UiRect: a sprite (or a solid colour without one),
// tinted, optionally drawn only in part (fill), and catching the pointer when
// raycast_target is set.
// Animated properties: "color", "alpha", "fill_amount", "sprite", "enabled".
#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

class Image : public Component {
    ENGINE_CLASS(Image)
  public:
    const Sprite* sprite = nullptr;
    Color color;
    // Scene values: "none", "horizontal", "vertical", "radial360".
    FillMethod fill_method = FillMethod::none;
    // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    int fill_origin = 0;
    float fill_amount = 1;
    bool fill_clockwise = true;
    bool raycast_target = true;

    void set_fill_amount(float amount) { fill_amount = clamp01(amount); }

    int animated_property(std::string_view name) const override;
    void set_animated_property(int property, const AnimatedValue& value) override;
};

}  // namespace engine
