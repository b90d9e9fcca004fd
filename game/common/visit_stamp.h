#pragma once
// Class-wide state that belongs to one visit of a scene: a stamp remembers the visit it was
// last reset in, so the state is reset once per visit however many objects wake up in it.
#include <cstdint>

#include "engine/core/world.h"

namespace game {

// True (and the stamp moved on) the first time it is asked during a new visit.
bool is_new_visit(engine::World& world, std::uint64_t& stamp);

}  // namespace game
