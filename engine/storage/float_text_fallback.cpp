/*
 * Formats and parses floats with snprintf and strtof, whose decimal point follows the C locale.
 * Both directions therefore swap that point for '.' at the edge: to_text after its trial reads,
 * to_float just before strtof. to_float checks the grammar itself first, because strtof also takes
 * forms that from_chars refuses.
 */
#include "engine/storage/float_text_fallback.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine::float_text_fallback {

namespace {
const char* locale_point() {
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? point : ".";
}

std::string with_dot(const char* text) {
    std::string out(text);
    const std::string point = locale_point();
    if (point != ".") {
        // Number text holds at most one point, so one replacement is enough.
        auto at = out.find(point);
        if (at != std::string::npos) out.replace(at, point.size(), ".");
    }
    return out;
}

// Shortest text picks plain digits over an exponent when they are no longer: %g writes
// 123456792 as "1.2345679e+08". Only whole numbers can be shorter that way; below 1e-4 the
// leading zeros always make the exponent form the shorter one.
bool digits_no_longer(float value, const std::string& exponent_form, std::string& out) {
    if (std::fabs(value) < 1.0f || std::trunc(value) != value) return false;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    // 100000 has six digits against five characters in "1e+05", so the exponent stays; 123456792
    // has nine against thirteen, so the digits win. A tie goes to the digits.
    if (std::strlen(buffer) > exponent_form.size()) return false;
    out = buffer;
    return true;
}

bool same_ignoring_case(std::string_view a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

// The grammar from_chars takes in its general format: [-]digits[.digits][(e|E)[+|-]digits],
// or inf, infinity and nan.
bool is_plain_number(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    std::string_view rest = text.substr(i);
    if (same_ignoring_case(rest, "inf") || same_ignoring_case(rest, "infinity") ||
        same_ignoring_case(rest, "nan"))
        return true;
    auto digits = [&] {
        size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        return i - start;
    };
    size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}
}  // namespace

std::string to_text(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    // The first precision that reads back to the same float is the shortest; nine significant
    // digits are enough for a float. 0.1f already matches at precision 1.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        // The trial read uses the buffer as printed, since strtof expects the locale's point;
        // with_dot comes afterwards.
        if (std::strtof(buffer, nullptr) != value) continue;
        std::string text = with_dot(buffer);
        std::string digits;
        if (text.find('e') != std::string::npos && digits_no_longer(value, text, digits))
            return digits;
        return text;
    }
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return with_dot(buffer);
}

std::optional<float> to_float(std::string_view text) {
    // Keeps out hex floats and leading spaces, which strtof would accept.
    if (!is_plain_number(text)) return std::nullopt;
    // A copy, because strtof needs a terminating zero and the text may need the locale's point.
    std::string local(text);
    const std::string point = locale_point();
    if (point != ".") {
        auto at = local.find('.');
        if (at != std::string::npos) local.replace(at, 1, point);
    }
    errno = 0;
    char* end = nullptr;
    float value = std::strtof(local.c_str(), &end);
    if (end != local.c_str() + local.size()) return std::nullopt;
    // Out of range both ways, as from_chars reports it; subnormal results are kept.
    if (errno == ERANGE && (std::isinf(value) || value == 0.0f)) return std::nullopt;
    return value;
}

}  // namespace engine::float_text_fallback
