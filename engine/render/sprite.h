#pragma once
// A sprite: one picture of the game's art, loaded from an SVG file of content/art/.
// Sprites are owned by the asset cache and live for the whole run, so plain const pointers
// to them never dangle; "no sprite" is nullptr.
#include <string>

#include "engine/core/math.h"

namespace engine {

struct Sprite {
    std::string name;        // the file's stem, e.g. "Toys Sprite_18"
    std::string path;        // content path, e.g. "art/toys/Toys Sprite_18.svg"
    Vec2 size;               // world units (SVG pixels / pixels_per_unit)
    Vec2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom left
    Vec2 pixel_size;         // the SVG's own width and height
};

inline constexpr float pixels_per_unit = 100.0f;

}  // namespace engine
