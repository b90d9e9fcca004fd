/*
 * Works in two steps: a shared property's name becomes a number, and that number picks the part of
 * the value to apply. An unknown name gives -1, which the second step answers with false.
 */
#include "engine/core/tint_properties.h"

namespace engine {

int tint_property(std::string_view name) {
    if (name == "color") return tint_color;
    if (name == "alpha") return tint_alpha;
    if (name == "enabled") return tint_enabled;
    return -1;
}

bool set_tint_property(Component& drawn, Color& color, int property, const AnimatedValue& value) {
    switch (property) {
        case tint_color:
            color = value.color;
            return true;
        case tint_alpha:
            // Only a changes; r, g and b keep their values.
            color.a = value.number;
            return true;
        case tint_enabled:
            drawn.set_enabled(value.flag);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
