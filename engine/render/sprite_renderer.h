#pragma once
// Draws one sprite of the world, tinted, flipped and sorted. The Render service collects
// every active and enabled renderer with a sprite into the frame's draw list.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_order.h"
#include "engine/render/sprite.h"

namespace engine {

// How a renderer reacts to the sprite masks beside it (see SpriteMask).
enum class MaskInteraction : std::uint8_t { none, inside };

// Scene fields: "sprite" (content path), "color", "material_color", "flip_x", "flip_y",
// "sorting_layer" (name), "sorting_layer_id" (place in the layer list; wins over the name
// when set), "order" (sorting order), "mask_interaction" ("none" | "inside"), "enabled".
class SpriteRenderer : public Component {
    ENGINE_CLASS(SpriteRenderer)

  public:
    const Sprite* sprite = nullptr;
    Color color;
    // The material's colour, multiplied into `color` when drawn.
    Color material_color;
    bool flip_x = false;
    bool flip_y = false;
    int sorting_order = 0;
    MaskInteraction mask_interaction = MaskInteraction::none;

    // The colour the sprite is drawn with: color x material_color, channel by channel.
    Color tint() const;

    // Sorting layer by name or by identifier; an unknown name or identifier logs one line
    // and falls back to "Default".
    const std::string& sorting_layer() const;
    void set_sorting_layer(std::string_view name);
    int sorting_layer_id() const;
    void set_sorting_layer_id(int id);

    // Where this renderer falls in the draw order (hierarchy order breaks ties).
    SortKey sort_key() const;

    // The drawn quad in world units: bottom-left, bottom-right, top-right, top-left of the
    // unflipped picture. The sprite's size times the object's placement, around the pivot;
    // flipping mirrors the picture about the pivot. All at the object's position without a
    // sprite.
    void world_corners(Vec2 out[4]) const;
    // The axis-aligned box around the drawn quad (zero size without a sprite).
    Rect bounds() const;

    // Animated: "color", "alpha", "sprite", "enabled".
    int animated_property(std::string_view name) const override;
    void set_animated_property(int property, const AnimatedValue& value) override;

  private:
    void resolve_layer() const;

    std::string layer_name_ = "Default";
    int layer_id_field_ = -1;  // set by a scene or set_sorting_layer_id; -1: use the name
    mutable int layer_id_ = 0;
    mutable unsigned layers_version_seen_ = 0;  // 0: not resolved yet
};

}  // namespace engine
