#pragma once
// A line of interface text drawn in its UiRect. font_size is in layout units of the canvas.
// Animated properties: "color", "alpha", "enabled", "font_size".
#include <string>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

class Text : public Component {
    ENGINE_CLASS(Text)
  public:
    std::string text;
    float font_size = 32;
    Color color{0, 0, 0, 1};
    // Scene values: "left", "center", "right".
    DrawItem::Align alignment = DrawItem::Align::center;
    bool raycast_target = false;

    int animated_property(std::string_view name) const override;
    void set_animated_property(int property, const AnimatedValue& value) override;
};

}  // namespace engine
