// Toys and daily products: tap, in list order, the shelf good each list row pictures. The
// dress-up rack the same way, for its one row, until the figure wears the garment.
#include "app/autoplay/moves.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace {
const engine::Sprite* sprite_of(const engine::Object& o) {
    const auto* r = o.get_component<engine::SpriteRenderer>();
    return r ? r->sprite : nullptr;
}
// The good under "btn" that the list row pictures, or null.
engine::Object* listed_good(MoveContext& c, engine::Object& shelf, int row) {
    engine::Object* listed = c.active("row_" + std::to_string(row));
    engine::Object* item = listed ? listed->find_child("item") : nullptr;
    if (!item || !sprite_of(*item)) return nullptr;
    for (const auto& good : shelf.children())
        if (good->active_in_hierarchy() && sprite_of(*good) == sprite_of(*item)) return good.get();
    return nullptr;
}
}  // namespace

std::optional<Move> shelf_moves(MoveContext& c) {
    engine::Object* shelf = c.active("btn");
    if (!shelf) return std::nullopt;
    for (int row = 0; row < 2; ++row) {
        const std::string index = std::to_string(row);
        engine::Object* tick = c.active("tick_" + index);
        const auto* mark = tick ? tick->get_component<engine::SpriteRenderer>() : nullptr;
        if (mark && mark->enabled()) continue;
        engine::Object* good = listed_good(c, *shelf, row);
        return good ? c.tap(*good, 1.5f) : std::nullopt;
    }
    return std::nullopt;  // both ticked: the party and the loader play on their own
}

std::optional<Move> dress_moves(MoveContext& c) {
    engine::Object* rack = c.active("btn");
    engine::Object* good = rack ? listed_good(c, *rack, 0) : nullptr;
    if (!good) return std::nullopt;
    engine::Object* worn = c.world().find_any("worn_" + good->name());
    if (worn && worn->active_self()) return std::nullopt;  // dressed: the department closes
    return c.tap(*good, 1.5f);
}
