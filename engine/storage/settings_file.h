#pragma once
// The text of "settings.json" and back:
// {"version": 1, "values": {"key": {"int": 1} | {"float": "0.5"} | {"string": "x"}}}.
// Floats are kept as shortest round-trip text so the file never depends on a JSON printer.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::settings_file {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The layout this game writes. A file of a later layout came from a newer game.
inline constexpr int current_version = 1;

// The game stores a few dozen short values, about two kilobytes. A file far larger was not
// written by it, and reading one of many megabytes would hold up the start for seconds.
inline constexpr std::size_t largest_file_bytes = std::size_t{256} << 10;

struct Decoded {
    Values values;
    // Values left out, one line each: "\"key\": why". The rest of the file still loads.
    std::vector<std::string> refused;
    // Why the whole file is unusable; empty when it is usable.
    std::string damage;
    // The file's version when it is later than current_version (then nothing is loaded).
    long long newer_version = 0;
};

Decoded decode(std::string_view text);
std::string encode(const Values& values);

}  // namespace engine::settings_file
