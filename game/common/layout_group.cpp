/*
 * Sets the active state of a group's first three objects. The size check comes before any change,
 * unset entries are skipped, and entries from index 3 on are left alone.
 */
#include "game/common/layout_group.h"

#include <string>

namespace game {

void arrange_layout_group(engine::World& world, const LayoutGroup& group) {
    if (group.size() < 3) {
        world.log().write("layout: a drawn layout group has " + std::to_string(group.size()) +
                          " entries; it needs three");
        return;
    }
    if (group[0]) group[0]->set_active(true);
    if (group[1]) group[1]->set_active(false);
    if (group[2]) group[2]->set_active(true);
}

}  // namespace game
