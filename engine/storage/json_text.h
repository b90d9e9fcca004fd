#pragma once
// JSON text from files: parsed without exceptions, and a refusal that says where the text
// goes wrong, so that whoever mends the file can find the place.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The document, or nullopt with `error` set to "malformed JSON at line L, column C: what
// was wrong".
std::optional<nlohmann::json> parse_json_text(std::string_view text, std::string& error);

}  // namespace engine
