#pragma once
// The pictures a child can be: animals drawn for the game, each on a disc of its own colour,
// each with the line that greets it. A child who cannot read finds their own by the animal;
// the colour helps, never alone.
#include <array>
#include <string>
#include <string_view>

namespace children {

struct ChildPicture {
    const char* name;   // the sprite's name, "art/children/<name>.svg"
    const char* hello;  // "Hello, Bear!", as a clip of audio/children
    const char* colour;
};

inline constexpr std::array<ChildPicture, 6> pictures = {{
    {"bear", "audio/children/hello_bear.ogg", "#f6c177"},
    {"cat", "audio/children/hello_cat.ogg", "#ffb36b"},
    {"frog", "audio/children/hello_frog.ogg", "#9be08a"},
    {"owl", "audio/children/hello_owl.ogg", "#c6a8f0"},
    {"rabbit", "audio/children/hello_rabbit.ogg", "#ffb8d2"},
    {"fish", "audio/children/hello_fish.ogg", "#8fd3ff"},
}};

// The picture of that name; null for any other name.
inline const ChildPicture* picture_named(std::string_view name) {
    for (const ChildPicture& p : pictures)
        if (name == p.name) return &p;
    return nullptr;
}

inline std::string art_of(const ChildPicture& p) {
    return std::string("art/children/") + p.name + ".svg";
}

}  // namespace children
