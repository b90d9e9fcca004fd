/*
 * Binds a text's fields to their names in scene data and exposes font_size to animation beside the
 * shared tint properties. The number animated_property() gives for a name is the one
 * set_animated_property() must recognise.
 */
#include "engine/ui/text.h"

#include "engine/core/describe.h"
#include "engine/core/tint_properties.h"

namespace engine {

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

namespace {
// The first number after the tint properties, so it cannot be mistaken for one of them.
constexpr int property_font_size = tint_property_count;
}  // namespace

int Text::animated_property(std::string_view name) const {
    if (name == "font_size") return property_font_size;
    return tint_property(name);
}

void Text::set_animated_property(int property, const AnimatedValue& v) {
    // The tint handler goes first and returns true when the number was its own, which leaves only
    // font_size to test.
    if (set_tint_property(*this, color, property, v)) return;
    if (property == property_font_size) font_size = v.number;
}

}  // namespace engine
