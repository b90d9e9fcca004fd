/*
 * Reads JSON numbers into a float or an int in two checks: the JSON type first, then the shared
 * size limit. The output is written only after both pass, so a refused value leaves the caller's
 * old number in place.
 */
#include "engine/core/content_number.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Read as a double first: a float would already have turned 1e39 into infinity.
bool within_limit(const nlohmann::json& j, std::string& error) {
    const double value = j.get<double>();
    if (std::abs(value) <= content_number_limit) return true;
    char text[96];
    std::snprintf(text, sizeof text, "%g is beyond %g either way, more than any scene needs", value,
                  content_number_limit);
    error = text;
    return false;
}

}  // namespace

bool read_content_number(const nlohmann::json& j, float& out, std::string& error) {
    if (!j.is_number()) return error = "expected a number", false;
    if (!within_limit(j, error)) return false;
    out = j.get<float>();
    return true;
}

bool read_content_integer(const nlohmann::json& j, int& out, std::string& error) {
    // The JSON type decides here, not the value: 3 passes but 3.0 is refused, as the parser stores
    // it as a float. The limit check then keeps the value well inside an int.
    if (!j.is_number_integer()) return error = "expected an integer", false;
    if (!within_limit(j, error)) return false;
    out = j.get<int>();
    return true;
}

}  // namespace engine
