// The ice-cream parlour: in each row of options as it shows (cone, flavour, syrup,
// topping), one option. The pack and the way back play on their own.
#include "app/autoplay/moves.h"
#include "engine/core/object.h"

std::optional<Move> icecream_moves(MoveContext& c) {
    for (const char* row : {"base_row", "flavour_row", "syrup_row", "topping_row"}) {
        engine::Object* shown = c.active(row);
        if (!shown) continue;
        engine::Object* option = shown->find_child("option_" + std::to_string(c.choose(3)));
        return option ? c.tap(*option, 1.5f) : std::nullopt;
    }
    return std::nullopt;
}
