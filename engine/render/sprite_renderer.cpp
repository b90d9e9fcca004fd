/*
 * Supplies what the Render service needs to place one sprite in a frame: a sort key, a tint and
 * four world corners. Scene fields and setters only store the requested layer name or identifier.
 * Turning that into a place in the layer list waits until the layer is read, and the result is
 * kept until the list's version changes or a setter resets the seen version to 0. Animation
 * reaches the colour and sprite through property numbers looked up by name.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/tint_properties.h"
#include "engine/core/world.h"
#include "engine/render/render.h"

namespace engine {

template <>
struct FieldCodec<MaskInteraction> {
    static bool load(MaskInteraction& v, const nlohmann::json& j, LoadContext&,
                     std::string& error) {
        return load_choice(
            v, j, {{"none", MaskInteraction::none}, {"inside", MaskInteraction::inside}}, error);
    }
    static void copy(MaskInteraction& d, const MaskInteraction& s, const CopyContext&) { d = s; }
};

ENGINE_REGISTER(SpriteRenderer)
void SpriteRenderer::describe(ClassBuilder<SpriteRenderer>& c) {
    c.field("sprite", &SpriteRenderer::sprite);
    c.field("color", &SpriteRenderer::color);
    c.field("material_color", &SpriteRenderer::material_color);
    c.field("flip_x", &SpriteRenderer::flip_x);
    c.field("flip_y", &SpriteRenderer::flip_y);
    c.field("sorting_layer", &SpriteRenderer::layer_name_);
    c.field("sorting_layer_id", &SpriteRenderer::layer_id_field_);
    c.field("order", &SpriteRenderer::sorting_order);
    c.field("mask_interaction", &SpriteRenderer::mask_interaction);
}

Color SpriteRenderer::tint() const {
    return {color.r * material_color.r, color.g * material_color.g, color.b * material_color.b,
            color.a * material_color.a};
}

void SpriteRenderer::resolve_layer() const {
    Render& render = world().service<Render>();
    // Must come before the version check: the first call loads the list and bumps the version, so
    // a version read earlier would be stale and the next read would resolve, and perhaps log,
    // again.
    const SortingLayers& layers = render.sorting_layers();
    if (layers_version_seen_ == render.layers_version()) return;
    // Recorded before the lookup, so a failed lookup also counts as resolved and does not log
    // again on each frame's sort.
    layers_version_seen_ = render.layers_version();
    if (layer_id_field_ >= 0) {
        if (layers.valid(layer_id_field_)) {
            layer_id_ = layer_id_field_;
            return;
        }
        world().log().write("render: \"" + object().name() + "\": no sorting layer with id " +
                            std::to_string(layer_id_field_) + "; using Default");
    } else {
        int id = layers.find(layer_name_);
        if (id >= 0) {
            layer_id_ = id;
            return;
        }
        world().log().write("render: \"" + object().name() + "\": unknown sorting layer \"" +
                            layer_name_ + "\"; using Default");
    }
    layer_id_ = layers.default_id();
}

const std::string& SpriteRenderer::sorting_layer() const {
    resolve_layer();
    return world().service<Render>().sorting_layers().name(layer_id_);
}

void SpriteRenderer::set_sorting_layer(std::string_view name) {
    layer_name_ = std::string(name);
    // A leftover identifier would win over the new name.
    layer_id_field_ = -1;
    layers_version_seen_ = 0;
}

int SpriteRenderer::sorting_layer_id() const {
    resolve_layer();
    return layer_id_;
}

void SpriteRenderer::set_sorting_layer_id(int id) {
    // A negative id hands the choice back to the stored name.
    layer_id_field_ = id;
    layers_version_seen_ = 0;
}

SortKey SpriteRenderer::sort_key() const {
    return {sorting_layer_id(), sorting_order, object().position().z};
}

void SpriteRenderer::world_corners(Vec2 out[4]) const {
    Affine2 m = object().local_to_world();
    if (!sprite) {
        for (int i = 0; i < 4; ++i) out[i] = m.apply({0, 0});
        return;
    }
    float w = sprite->size.x, h = sprite->size.y;
    float px = sprite->pivot.x, py = sprite->pivot.y;
    // Flipping mirrors the picture about the pivot, so the quad moves when the pivot is off
    // centre.
    float x0 = flip_x ? -(1 - px) * w : -px * w;
    // With h = 2 and py = 0.25 the quad spans -0.5 to 1.5; flipped, it spans -1.5 to 0.5.
    float y0 = flip_y ? -(1 - py) * h : -py * h;
    float x1 = x0 + w, y1 = y0 + h;
    // Flipping leaves the corner order alone; the draw item carries the flip flags separately.
    out[0] = m.apply({x0, y0});
    out[1] = m.apply({x1, y0});
    out[2] = m.apply({x1, y1});
    out[3] = m.apply({x0, y1});
}

Rect SpriteRenderer::bounds() const {
    Vec2 c[4];
    world_corners(c);
    // The object's transform can turn the quad, so no fixed corner is the minimum and all four are
    // compared.
    float min_x = c[0].x, max_x = c[0].x, min_y = c[0].y, max_y = c[0].y;
    for (int i = 1; i < 4; ++i) {
        min_x = std::min(min_x, c[i].x), max_x = std::max(max_x, c[i].x);
        min_y = std::min(min_y, c[i].y), max_y = std::max(max_y, c[i].y);
    }
    return {min_x, min_y, max_x - min_x, max_y - min_y};
}

namespace {
// Numbered after the shared tint properties, so one int can name either kind.
enum Property : int { property_sprite = tint_property_count };
}

int SpriteRenderer::animated_property(std::string_view name) const {
    if (name == "sprite") return property_sprite;
    return tint_property(name);
}

void SpriteRenderer::set_animated_property(int property, const AnimatedValue& value) {
    // Tint properties are tried first; a number that matches neither changes nothing here.
    if (set_tint_property(*this, color, property, value)) return;
    if (property == property_sprite) sprite = value.sprite;
}

}  // namespace engine
