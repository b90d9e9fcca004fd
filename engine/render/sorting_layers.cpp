/*
 * Keeps the ordered list of layer names and converts between a name and its index, which serves as
 * the identifier. Loading checks the whole content file before it hands the names to set_names, so
 * a failure at any step leaves the earlier list in force. Replacing the list can give an old
 * identifier a different meaning.
 */
#include "engine/render/sorting_layers.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {

namespace {
const std::string layer_file = "sorting_layers.json";
const std::string no_name;
}  // namespace

SortingLayers::SortingLayers() {
    set_names({});
}

void SortingLayers::set_names(std::vector<std::string> names) {
    names_ = std::move(names);
    default_id_ = find("Default");
    if (default_id_ < 0) {
        // {"Back", "Front"} gets Default as id 2, so an appended Default draws in front of the
        // listed layers.
        names_.emplace_back("Default");
        default_id_ = count() - 1;
    }
}

void SortingLayers::load(Assets& assets, Log& log) {
    std::string error;
    std::optional<std::string> text = assets.read_text(layer_file, &error);
    if (!text) {
        log.write("render: [" + layer_file + "] " + error + "; using the fallback sorting layers");
        return;
    }
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // catches.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("layers") || !j["layers"].is_array()) {
        log.write("render: [" + layer_file +
                  "] expected {\"layers\": [names]}; using the fallback sorting layers");
        return;
    }
    std::vector<std::string> names;
    for (const auto& entry : j["layers"]) {
        if (!entry.is_string()) {
            log.write("render: [" + layer_file +
                      "] layers: expected names; using the fallback sorting layers");
            return;
        }
        names.push_back(entry.get<std::string>());
    }
    set_names(std::move(names));
}

int SortingLayers::find(std::string_view name) const {
    // With duplicate names the lowest index wins.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& SortingLayers::name(int id) const {
    return valid(id) ? names_[static_cast<std::size_t>(id)] : no_name;
}

}  // namespace engine
