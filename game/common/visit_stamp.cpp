/*
 * Compares the caller's own stamp with the current visit id and overwrites it when they differ.
 */
#include "game/common/visit_stamp.h"

#include "engine/scene/scenes.h"

namespace game {

bool is_new_visit(engine::World& world, std::uint64_t& stamp) {
    const std::uint64_t visit = world.scenes().visit_id();
    if (stamp == visit) return false;
    stamp = visit;
    return true;
}

}  // namespace game
