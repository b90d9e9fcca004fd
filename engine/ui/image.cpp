/*
 * Binds a picture's fields to their names in scene data and lets animation drive some of them.
 * animated_property() turns a name into a number and set_animated_property() takes that number
 * back, so the two must agree on the numbering.
 */
#include "engine/ui/image.h"

#include "engine/core/describe.h"
#include "engine/core/tint_properties.h"

namespace engine {

// Has to stand before describe(), which is the first to need the codec for this type.
template <>
struct FieldCodec<FillMethod> {
    static bool load(FillMethod& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        return load_choice(v, j,
                           {{"none", FillMethod::none},
                            {"horizontal", FillMethod::horizontal},
                            {"vertical", FillMethod::vertical},
                            {"radial360", FillMethod::radial360}},
                           error);
    }
    static void copy(FillMethod& d, const FillMethod& s, const CopyContext&) { d = s; }
};

ENGINE_REGISTER(Image)
void Image::describe(ClassBuilder<Image>& c) {
    c.field("sprite", &Image::sprite);
    c.field("color", &Image::color);
    c.field("fill_method", &Image::fill_method);
    c.field("fill_origin", &Image::fill_origin);
    c.field("fill_amount", &Image::fill_amount);
    c.field("fill_clockwise", &Image::fill_clockwise);
    c.field("raycast_target", &Image::raycast_target);
    c.operation("set_fill_amount", &Image::set_fill_amount);
}

namespace {
// Numbered from the end of the shared tint properties so the two ranges cannot overlap: with a
// count of 3 these would be 3 and 4.
enum Property : int { property_fill_amount = tint_property_count, property_sprite };
}  // namespace

int Image::animated_property(std::string_view name) const {
    if (name == "fill_amount") return property_fill_amount;
    if (name == "sprite") return property_sprite;
    return tint_property(name);
}

void Image::set_animated_property(int property, const AnimatedValue& v) {
    if (set_tint_property(*this, color, property, v)) return;
    // A curve that overshoots to 1.2 is stored as 1.
    if (property == property_fill_amount) fill_amount = clamp01(v.number);
    if (property == property_sprite) sprite = v.sprite;
}

}  // namespace engine
