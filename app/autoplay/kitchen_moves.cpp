// The kitchen: a dish from the counter, then, group by group as each comes to its turn, one
// of its pieces dragged onto the dish. The completion and the way back play on their own.
#include "app/autoplay/moves.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/kitchen/IsTouchAble.h"

namespace {
constexpr const char* dishes[] = {"sandwich", "hotdog", "pizza"};

// The group whose turn it is: woken by the dish and none of its pieces put on yet.
IsTouchAble* group_in_turn(engine::Object& dish) {
    for (const auto& child : dish.children()) {
        auto* group = child->get_component<IsTouchAble>();
        if (group && group->playSeq && group->movable && child->active_in_hierarchy()) return group;
    }
    return nullptr;
}
}  // namespace

std::optional<Move> kitchen_moves(MoveContext& c) {
    if (c.active("choice")) {
        const char* dish = dishes[c.choose(3)];
        std::optional<Move> m = c.tap(std::string("choose_") + dish, 1.5f);
        if (m) m->note = std::string("dish ") + dish;
        return m;
    }
    engine::Object* shown = c.active("dishes");
    if (!shown) return std::nullopt;
    for (const auto& dish : shown->children()) {
        if (!dish->active_self()) continue;
        IsTouchAble* group = group_in_turn(*dish);
        if (!group || !group->dropArea) return std::nullopt;
        for (const auto& piece : group->object().children())
            if (piece->active_self() && piece->name().rfind("piece_", 0) == 0)
                return c.drag(*piece, *group->dropArea, 1.2f);
    }
    return std::nullopt;
}
