#pragma once
// Random layouts pick one set of scene pieces and prepare it the same way: its first and
// third pieces show, its second hides.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace game {

using ObjectSet = std::vector<engine::Ref<engine::Object>>;

// Shows pieces 0 and 2 and hides piece 1; a set shorter than three pieces is logged with
// `what` and left as it is.
void prepare_set(engine::World& world, const ObjectSet& set, const char* what);

}  // namespace game
