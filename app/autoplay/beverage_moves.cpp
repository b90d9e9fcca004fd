// The beverage aisle: drinks in the machine tapped one by one, each once the one before has
// come out, until the machine dims the ones left.
#include <string>

#include "app/autoplay/moves.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"

std::optional<Move> beverage_moves(MoveContext& c) {
    engine::Object* drinks = c.active("drinks");
    if (!drinks) return std::nullopt;
    engine::Object* next = nullptr;
    for (const auto& drink : drinks->children()) {
        const auto* anim = drink->get_component<engine::Animator>();
        if (!anim || !drink->active_in_hierarchy()) continue;
        // One drink comes out at a time.
        if (anim->is_in_state("loosening") || anim->is_in_state("vend") || anim->is_in_state("out"))
            return std::nullopt;
        const auto* collider = drink->get_component<engine::Collider2D>();
        if (!anim->is_in_state("waiting") || !collider || !collider->enabled()) continue;
        // The glowing pair first, as a child follows the machine's suggestion.
        const engine::Object* glow = drink->find_child("glow");
        const bool glowing = glow && glow->active_self();
        const engine::Object* best = next ? next->find_child("glow") : nullptr;
        if (!next || (glowing && !(best && best->active_self()))) next = drink.get();
    }
    return next ? c.tap(*next, 2.0f) : std::nullopt;
}
