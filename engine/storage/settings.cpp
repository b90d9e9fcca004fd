#include "engine/storage/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/float_text.h"

namespace engine {

namespace fs = std::filesystem;

// File layout: {"version": 1, "values": {"key": {"int": 1} | {"float": "0.5"} | {"string": "x"}}}.
// Floats are kept as shortest round-trip text so the file never depends on a JSON printer.

Settings::Settings(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
    load();
}

void Settings::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::string error;
    auto text = read_file(file_, &error);
    bool ok = false;
    if (text) {
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_object() && doc.contains("values") && doc["values"].is_object()) {
            ok = true;
            for (auto& [key, entry] : doc["values"].items()) {
                if (!entry.is_object() || entry.size() != 1) {
                    ok = false;
                    break;
                }
                if (entry.contains("int") && entry["int"].is_number_integer())
                    values_[key] = entry["int"].get<int>();
                else if (entry.contains("float") && entry["float"].is_string()) {
                    auto f = text_to_float(entry["float"].get<std::string>());
                    if (!f) {
                        ok = false;
                        break;
                    }
                    values_[key] = *f;
                } else if (entry.contains("string") && entry["string"].is_string())
                    values_[key] = entry["string"].get<std::string>();
                else {
                    ok = false;
                    break;
                }
            }
        } else {
            error = "not a settings document";
        }
    }
    if (ok) return;
    values_.clear();
    fs::path aside = file_;
    aside += ".damaged";
    fs::rename(file_, aside, ec);
    log_.write("settings: [" + file_.string() + "] damaged (" +
               (error.empty() ? "bad entry" : error) + "); kept aside as " +
               aside.filename().string() + ", starting from defaults");
}

void Settings::save() {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value))
            values[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value))
            values[key] = {{"float", float_to_text(*f)}};
        else
            values[key] = {{"string", std::get<std::string>(value)}};
    }
    nlohmann::json doc = {{"version", 1}, {"values", values}};
    std::string error;
    if (!write_file_atomically(file_, doc.dump(1), &error))
        log_.write("settings: [" + file_.string() + "] not saved: " + error);
}

int Settings::get_int(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float Settings::get_float(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string Settings::get_string(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

bool Settings::has_key(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Settings::set_int(std::string_view key, int value) {
    values_[std::string(key)] = value;
    save();
}

void Settings::set_float(std::string_view key, float value) {
    values_[std::string(key)] = value;
    save();
}

void Settings::set_string(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    save();
}

void Settings::delete_key(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    save();
}

void Settings::delete_all() {
    values_.clear();
    save();
}

}  // namespace engine
