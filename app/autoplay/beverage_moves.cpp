// The beverage aisle: the shining drinks in the machine tapped one by one, each once the one
// before has come out.
#include <string>

#include "app/autoplay/moves.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"

std::optional<Move> beverage_moves(MoveContext& c) {
    engine::Object* drinks = c.active("drinks");
    if (!drinks) return std::nullopt;
    engine::Object* next = nullptr;
    for (const auto& drink : drinks->children()) {
        if (!drink->active_in_hierarchy()) continue;
        const auto* anim = drink->get_component<engine::Animator>();
        if (!anim) continue;  // the glows and the grey stand-ins
        // One drink comes out at a time.
        if (anim->is_in_state("vend") || anim->is_in_state("out")) return std::nullopt;
        if (!next && anim->is_in_state("waiting")) next = drink.get();
    }
    return next ? c.tap(*next, 2.0f) : std::nullopt;
}
