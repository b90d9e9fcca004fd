#pragma once
// Floats as text through the C library, for standard libraries without floating-point
// to_chars/from_chars (the browser's). Same results as float_text.h: shortest round-trip
// decimal, '.' as the decimal point whatever the locale, the whole text a number.
#include <optional>
#include <string>
#include <string_view>

namespace engine::float_text_fallback {

std::string to_text(float value);
// Expects text already trimmed of spaces and of a leading '+'.
std::optional<float> to_float(std::string_view text);

}  // namespace engine::float_text_fallback
