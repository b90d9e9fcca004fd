/*
 * Exposes the picture's fields to scenes and to animation. A track first resolves a property name
 * to a number through animated_property and then passes that number to set_animated_property, so
 * the two lists must stay in step. Drawing is done elsewhere, from these fields.
 */
#include "engine/ui/image.h"

#include "engine/core/describe.h"

namespace engine {

// Has to stand before describe(), whose field call for fill_method needs this specialization.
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

int Image::animated_property(std::string_view name) const {
    if (name == "color") return 0;
    if (name == "alpha") return 1;
    if (name == "fill_amount") return 2;
    if (name == "sprite") return 3;
    if (name == "enabled") return 4;
    // An unknown name gives -1, which the setter's default case ignores.
    return -1;
}

void Image::set_animated_property(int property, const AnimatedValue& v) {
    switch (property) {
        case 0:
            color = v.color;
            break;
        case 1:
            // Replaces the alpha alone; a later "color" key overwrites it, since that assigns all
            // four channels.
            color.a = v.number;
            break;
        case 2:
            fill_amount = clamp01(v.number);
            break;
        case 3:
            sprite = v.sprite;
            break;
        case 4:
            // Calls set_enabled only on a real change, so a track repeating the same flag each
            // frame doesn't toggle anything.
            if (enabled() != v.flag) set_enabled(v.flag);
            break;
        default:
            break;
    }
}

}  // namespace engine
