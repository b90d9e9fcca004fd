#pragma once
// Numbers in content files, as floats and ints. JSON sets no limit and a float has one: 1e39
// read as a float is infinite, which the physics engine aborts on, and a count of billions
// runs a loop for ever. Nothing in a game of a few screens needs a number anywhere near
// content_number_limit either way, so one beyond it is refused with a message saying so.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

inline constexpr double content_number_limit = 1.0e6;

// false, with `error` set, when `j` is no number or is beyond the limit.
bool read_content_number(const nlohmann::json& j, float& out, std::string& error);
// As read_content_number, and a whole number.
bool read_content_integer(const nlohmann::json& j, int& out, std::string& error);

}  // namespace engine
