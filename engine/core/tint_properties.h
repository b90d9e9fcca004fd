#pragma once
// The animated properties that every drawn component shares (sprites, interface images and
// texts): "color", "alpha" and "enabled". Each class answers these through the two functions
// below and numbers its own properties from tint_property_count on.
#include <string_view>

#include "engine/core/component.h"

namespace engine {

enum TintProperty : int { tint_color, tint_alpha, tint_enabled, tint_property_count };

// The number of a shared property, or -1 when `name` is none of them.
int tint_property(std::string_view name);

// Sets a shared property on `drawn`, whose tint is `color`; false when `property` is not one
// of them (it is then the class's own).
bool set_tint_property(Component& drawn, Color& color, int property, const AnimatedValue& value);

}  // namespace engine
