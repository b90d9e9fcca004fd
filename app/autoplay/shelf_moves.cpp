// Toys and daily products: tap, in list order, the shelf good each list row pictures.
#include "app/autoplay/moves.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace {
const engine::Sprite* sprite_of(const engine::Object& o) {
    const auto* r = o.get_component<engine::SpriteRenderer>();
    return r ? r->sprite : nullptr;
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
        engine::Object* listed = c.active("row_" + index);
        engine::Object* item = listed ? listed->find_child("item") : nullptr;
        if (!item || !sprite_of(*item)) return std::nullopt;
        for (const auto& good : shelf->children())
            if (good->active_in_hierarchy() && sprite_of(*good) == sprite_of(*item))
                return c.tap(*good, 1.5f);
        return std::nullopt;
    }
    return std::nullopt;  // both ticked: the party and the loader play on their own
}
