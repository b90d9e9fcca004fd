// The candy shop: the packs tapped one after the other, each once its neighbour has filled.
#include <string>

#include "app/autoplay/moves.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"

std::optional<Move> candy_moves(MoveContext& c) {
    for (const char* name : {"pack_1", "pack_2"}) {
        engine::Object* pack = c.active(name);
        const auto* anim = pack ? pack->get_component<engine::Animator>() : nullptr;
        if (!anim || anim->is_in_state("done")) continue;
        // A pack pouring is watched to its end before the next tap.
        if (!anim->is_in_state("idle")) return std::nullopt;
        return c.tap(*pack, 2.0f);
    }
    return std::nullopt;  // both full: the shop says well done and leaves by itself
}
