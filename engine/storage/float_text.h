#pragma once
// Floats as text: the shortest decimal that reads back to the same float, whatever the
// locale ("24", "-1", "12.5", "0.1").
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string float_to_text(float value);
// The whole text must be a number (surrounding spaces allowed); nullopt otherwise.
std::optional<float> text_to_float(std::string_view text);

}  // namespace engine
