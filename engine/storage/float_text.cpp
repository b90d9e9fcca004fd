/*
 * Turns floats into text and back with to_chars and from_chars where the library has them, and
 * through float_text_fallback otherwise. Spaces, tabs and one leading '+' are stripped here first,
 * since neither reader takes them.
 */
#include "engine/storage/float_text.h"

#include <charconv>
#include <cmath>

#include "engine/storage/float_text_fallback.h"

// Standard libraries without floating-point charconv (the browser's) go through the C library.
#if defined(__cpp_lib_to_chars)
#define MINIMART_FLOAT_CHARCONV 1
#else
#define MINIMART_FLOAT_CHARCONV 0
#endif

namespace engine {

std::string float_to_text(float value) {
#if MINIMART_FLOAT_CHARCONV
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string ends at result.ptr.
    return std::string(buffer, result.ptr);
#else
    return float_text_fallback::to_text(value);
#endif
}

std::optional<float> text_to_float(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a '-' of its own, so "+-1" would otherwise read as -1.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    // Blank text and a lone "+" end here.
    if (text.empty()) return std::nullopt;
#if MINIMART_FLOAT_CHARCONV
    float value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use: "12abc" gives 12 with ptr at the 'a',
    // so ptr must have reached the end.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
#else
    return float_text_fallback::to_float(text);
#endif
}

}  // namespace engine
