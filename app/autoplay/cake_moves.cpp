// The cake shop: one of the choices the shelf brings (sponge, cream, topping, box), each
// once the shelf has slid in and stands still. The pack and the way back play on their own.
#include "app/autoplay/moves.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "game/cake/ChangeItems.h"

std::optional<Move> cake_moves(MoveContext& c) {
    engine::Object* pack = c.active("pack_step");
    engine::Object* box = pack ? pack->find_child("box") : nullptr;
    if (box && box->active_self()) return std::nullopt;  // packed
    engine::Object* shelf = c.active("shelf");
    const auto* items = shelf ? shelf->get_component<ChangeItems>() : nullptr;
    const auto* slide = shelf ? shelf->get_component<engine::Animator>() : nullptr;
    // The choices shown last are the shelf's latest group; while the shelf slides they are
    // either going or not yet there.
    if (!items || !slide || !slide->state_finished() || items->i < 1 ||
        items->i > static_cast<int>(items->gameObj.size()))
        return std::nullopt;
    engine::Object* group = items->gameObj[static_cast<std::size_t>(items->i - 1)].get();
    if (!group || !group->active_in_hierarchy()) return std::nullopt;
    engine::Object* choice = group->find_child(group->name() + "_" + std::to_string(c.choose(4)));
    std::optional<Move> m = choice ? c.tap(*choice, 1.0f) : std::nullopt;
    // Only what stands on the screen: the shelf leaves off its right edge.
    if (!m || m->from.x < 0 || m->from.x > c.screen_size().x) return std::nullopt;
    return m;
}
