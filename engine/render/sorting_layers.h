#pragma once
// The sorting layers, back to front, as content/sorting_layers.json lists them:
//   {"layers": ["Background", "Default", "Shelf", ...]}
// A layer's identifier is its place in that list, so identifier and draw order agree.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;
class Log;

class SortingLayers {
  public:
    // "Default" alone, until set_names or load.
    SortingLayers();
    // Replaces the list from the content file; on a missing or broken file logs one line and
    // keeps the list it has (the program's fallback). "Default" is always present (appended
    // when a list lacks it).
    void load(Assets& assets, Log& log);
    void set_names(std::vector<std::string> names);

    int count() const { return static_cast<int>(names_.size()); }
    // -1 when there is no such layer.
    int find(std::string_view name) const;
    // "" for an identifier out of range.
    const std::string& name(int id) const;
    bool valid(int id) const { return id >= 0 && id < count(); }
    int default_id() const { return default_id_; }

  private:
    std::vector<std::string> names_;
    int default_id_ = 0;
};

}  // namespace engine
