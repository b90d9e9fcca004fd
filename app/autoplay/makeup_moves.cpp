// The make-up: each face area in turn, as a child goes down the tools: the make-up tool,
// one of its colours on every side of the area still bare, then the area's done button.
// The things that do not belong on a face (the roller, the glue) are left alone.
#include <array>

#include "app/autoplay/moves.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/makeup/Touchup_Mode.h"
#include "game/makeup/doll_face.h"

namespace {
struct Area {
    const char* name;  // as the scene's palette, colour and done objects carry it
    const char* tool;
    Touchup_Mode::Area area;
    // The face parts the area's colours go on, with the side of the buttons that colour each.
    std::array<std::pair<std::string_view, char>, 2> sides;
    int side_count;
};
const Area areas[] = {
    {"lips", "tool_lipstick", Touchup_Mode::Area::lips, {{{doll_face::lips, 'L'}, {}}}, 1},
    {"cheeks",
     "tool_blush",
     Touchup_Mode::Area::cheeks,
     {{{doll_face::left_cheek, 'L'}, {doll_face::right_cheek, 'R'}}},
     2},
    {"lashes",
     "tool_mascara",
     Touchup_Mode::Area::eyelashes,
     {{{doll_face::left_eyelash, 'L'}, {doll_face::right_eyelash, 'R'}}},
     2},
};

// Painted: the part wears one of the area's four colours (the scene starts it otherwise).
bool painted(MoveContext& c, std::string_view part, Touchup_Mode::Area area) {
    engine::Object* o = c.active(part);
    const auto* r = o ? o->get_component<engine::SpriteRenderer>() : nullptr;
    if (!r) return false;
    for (int button = 1; button <= 4; ++button)
        if (r->material_color == Touchup_Mode::colour_of(button, area)) return true;
    return false;
}
}  // namespace

std::optional<Move> makeup_moves(MoveContext& c) {
    // The wrong-choice doll (never chosen here, but a real finger may have) talks first.
    if (!c.active(doll_face::doll)) return std::nullopt;
    for (const Area& a : areas) {
        engine::Object* tool = c.active(a.tool);
        if (!tool) return std::nullopt;
        engine::Object* done = tool->find_child(std::string("done_") + a.name);
        if (done && done->active_self()) continue;
        engine::Object* colours = c.active(std::string("pal_") + a.name);
        if (!colours) return c.tap(*tool, 1.0f);
        for (int s = 0; s < a.side_count; ++s) {
            const auto& [part, side] = a.sides[static_cast<std::size_t>(s)];
            if (painted(c, part, a.area)) continue;
            const std::string swatch =
                std::string("col_") + a.name + "_" + side + std::to_string(1 + c.choose(4));
            engine::Object* button = colours->find_child(swatch);
            return button ? c.tap(*button, 0.8f) : std::nullopt;
        }
        engine::Object* ok = colours->find_child(std::string("ok_") + a.name);
        if (ok && ok->active_self()) return c.tap(*ok, 1.2f);
        return std::nullopt;
    }
    return std::nullopt;  // every area done: the make-up bag and the way back play on their own
}
