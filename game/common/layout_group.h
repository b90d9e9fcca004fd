#pragma once
// The random layouts of the department scenes are groups of three or more objects: a drawn
// group shows its entries 0 and 2 and hides entry 1.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace game {

using LayoutGroup = std::vector<engine::Ref<engine::Object>>;

// Logs and changes nothing when the group has fewer than three entries.
void arrange_layout_group(engine::World& world, const LayoutGroup& group);

}  // namespace game
