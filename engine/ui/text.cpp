/*
 * Exposes the text's fields to scenes and to animation, with alignment loaded from one of three
 * words. Animation works in two steps: a name becomes a number, and that number selects the
 * assignment, so both functions must agree.
 */
#include "engine/ui/text.h"

#include "engine/core/describe.h"

namespace engine {

// Must precede describe(), where the alignment field uses it.
template <>
struct FieldCodec<DrawItem::Align> {
    static bool load(DrawItem::Align& v, const nlohmann::json& j, LoadContext&,
                     std::string& error) {
        return load_choice(v, j,
                           {{"left", DrawItem::Align::left},
                            {"center", DrawItem::Align::center},
                            {"right", DrawItem::Align::right}},
                           error);
    }
    static void copy(DrawItem::Align& d, const DrawItem::Align& s, const CopyContext&) { d = s; }
};

ENGINE_REGISTER(Text)
void Text::describe(ClassBuilder<Text>& c) {
    c.field("text", &Text::text);
    c.field("font_size", &Text::font_size);
    c.field("color", &Text::color);
    c.field("alignment", &Text::alignment);
    c.field("raycast_target", &Text::raycast_target);
}

// These numbers are private to this class: "enabled" is 2 here but 4 in Image, so a number must go
// back to the component type that gave it.
int Text::animated_property(std::string_view name) const {
    if (name == "color") return 0;
    if (name == "alpha") return 1;
    if (name == "enabled") return 2;
    if (name == "font_size") return 3;
    return -1;
}

void Text::set_animated_property(int property, const AnimatedValue& v) {
    switch (property) {
        case 0:
            color = v.color;
            break;
        case 1:
            color.a = v.number;
            break;
        case 2:
            if (enabled() != v.flag) set_enabled(v.flag);
            break;
        case 3:
            // Taken as it comes, in layout units and without clamping; drawing multiplies it by
            // the canvas scale.
            font_size = v.number;
            break;
        default:
            break;
    }
}

}  // namespace engine
