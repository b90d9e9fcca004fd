#pragma once
// How a department is named on the floor: its door object carries the level name, and its
// entry under "lvl_sprites" (and so its trip record) is "img_" followed by that name. Every
// reader of that rule goes through these two functions.
#include <string>
#include <string_view>

inline constexpr std::string_view department_entry_prefix = "img_";

// The entry (and record) name of the department with this level name.
inline std::string department_entry_name(std::string_view level_name) {
    std::string name(department_entry_prefix);
    name += level_name;
    return name;
}

// The level name in an entry's name; "" when the name is too short to hold one.
inline std::string_view level_name_of_entry(std::string_view entry_name) {
    return entry_name.size() >= department_entry_prefix.size()
               ? entry_name.substr(department_entry_prefix.size())
               : std::string_view{};
}
