// The candy shop: the open jars tapped one after the other, as their arrows ask, each once
// the pack before has filled; a jar pours into the pack on its side.
#include <string>

#include "app/autoplay/moves.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "game/candy/CandyPackFill.h"

std::optional<Move> candy_moves(MoveContext& c) {
    for (const char* name : {"pack_1", "pack_2"}) {
        engine::Object* pack = c.active(name);
        const auto* anim = pack ? pack->get_component<engine::Animator>() : nullptr;
        if (!anim || anim->is_in_state("done")) continue;
        // A pack pouring is watched to its end before the next tap.
        if (!anim->is_in_state("idle")) return std::nullopt;
        if (const auto* fill = pack->get_component<CandyPackFill>())
            for (const auto& jar : fill->jars)
                if (jar && jar->active_in_hierarchy()) return c.tap(*jar, 2.0f);
        return c.tap(*pack, 2.0f);
    }
    return std::nullopt;  // both full: the shop says well done and leaves by itself
}
