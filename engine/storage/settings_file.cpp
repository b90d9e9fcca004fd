/*
 * Turns the settings map into JSON text and back. Each value is stored as an object with one
 * member that names its type, so an int and a float of equal value stay distinct. decode() checks
 * the document from the outside in: first the root, then the version, then "values", and last each
 * entry through read_value(). A failure at the outer levels ends the decoding with no values,
 * while a bad entry costs only itself.
 */
#include "engine/storage/settings_file.h"

#include <cmath>
#include <cstdint>

#include "engine/storage/float_text.h"
#include "engine/storage/json_text.h"

namespace engine::settings_file {

namespace {

using nlohmann::json;

// A value the game can take back as it was stored, or why not.
std::string read_value(const json& entry, Value& out) {
    // An empty return string means success; on refusal out is left unset. Exactly one member is
    // required, so {"int": 1, "string": "a"} is refused instead of one type being picked.
    if (!entry.is_object() || entry.size() != 1)
        return "expected one of {\"int\": n}, {\"float\": \"text\"}, {\"string\": \"text\"}";
    const auto only = entry.begin();
    const std::string& type = only.key();
    const json& value = only.value();
    if (type == "int") {
        // Read wide, so that a number past 32 bits is refused rather than wrapped round.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
            return "int " + value.dump() + " does not fit in 32 bits";
        if (!value.is_number_integer()) return "int: expected a whole number";
        // The unsigned check above has to come first: 18446744073709551615 would turn into -1 in
        // this conversion and then pass the range test below.
        const std::int64_t wide = value.get<std::int64_t>();
        if (wide < INT32_MIN || wide > INT32_MAX)
            return "int " + value.dump() + " does not fit in 32 bits";
        out = static_cast<int>(wide);
        return {};
    }
    if (type == "float") {
        if (!value.is_string()) return "float: expected the number as text";
        const std::string& text = value.get_ref<const std::string&>();
        const auto f = text_to_float(text);
        if (!f || !std::isfinite(*f)) return "float \"" + text + "\" is not a finite number";
        out = *f;
        return {};
    }
    if (type == "string") {
        if (!value.is_string()) return "string: expected text";
        out = value.get<std::string>();
        return {};
    }
    return "unknown type \"" + type + "\"";
}

}  // namespace

Decoded decode(std::string_view text) {
    Decoded result;
    std::string error;
    const auto doc = parse_json_text(text, error);
    // The comma expression stores the message first and then returns result, so the caller gets
    // damage filled in and values empty.
    if (!doc) return result.damage = error, result;
    if (!doc->is_object()) return result.damage = "not a settings document", result;
    // A document without "version" is accepted and read in the current layout.
    if (const auto version = doc->find("version"); version != doc->end()) {
        if (!version->is_number_integer() || version->get<long long>() < 1)
            return result.damage = "\"version\" is not a layout number", result;
        // Returns before "values" is looked at, since a newer layout may shape it differently and
        // must not be reported as damage.
        if (version->get<long long>() > current_version) {
            result.newer_version = version->get<long long>();
            return result;
        }
    }
    const auto values = doc->find("values");
    if (values == doc->end() || !values->is_object())
        return result.damage = "not a settings document (no \"values\")", result;
    for (const auto& [key, entry] : values->items()) {
        Value value;
        if (std::string why = read_value(entry, value); !why.empty())
            result.refused.push_back("\"" + key + "\": " + why);
        else
            result.values[key] = std::move(value);
    }
    return result;
}

std::string encode(const Values& values) {
    // Starts as an object, not the default null, so that an empty map is written as {} and
    // decode() still finds an object under "values".
    json out = json::object();
    for (const auto& [key, value] : values) {
        // The double braces build an object of one pair: int 3 under "lives" becomes "lives":
        // {"int": 3}, the shape read_value() expects.
        if (auto* i = std::get_if<int>(&value))
            out[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value))
            out[key] = {{"float", float_to_text(*f)}};
        else
            out[key] = {{"string", std::get<std::string>(value)}};
    }
    // Text that is not UTF-8 is written with replacement marks rather than failing the save.
    return json{{"version", current_version}, {"values", out}}.dump(1, ' ', false,
                                                                    json::error_handler_t::replace);
}

}  // namespace engine::settings_file
