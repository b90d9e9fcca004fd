#pragma once
// The table of departments (content/departments.json): one row per department of the store,
// the one place that names its level, scene, build index and pictures. The floor generator
// and the art scripts read the same file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"

struct DepartmentRow {
    std::string key;    // short name of its art and of its loader on the floor ("toys")
    std::string level;  // level name: door object, entry "img_" + level, add-goods calls
    std::string scene;  // scene name, at `build_index` in the build list
    int build_index = -1;
    std::string door;                   // door picture on the floor
    std::vector<std::string> pictures;  // list pictures on the tablet, the menu and the lists
    std::string loader;                 // loader screen background, both ways
    std::string colour;                 // "#rrggbb": the department's colour in its art
};

inline constexpr std::string_view department_table_path = "departments.json";

// The rows in file order; nothing, with the reason in `error`, when the file is missing or
// not a well-formed table (every row needs a level name and a build index).
std::optional<std::vector<DepartmentRow>> read_department_table(const engine::Assets& assets,
                                                                std::string* error);

// The row of that level name, or nullptr.
const DepartmentRow* find_department(const std::vector<DepartmentRow>& rows,
                                     std::string_view level_name);
