/*
 * Applies a fixed show, hide, show pattern to the first three pieces of a set, skipping unset ones
 * and ignoring pieces past the third.
 */
#include "game/common/object_sets.h"

#include <string>

namespace game {

void prepare_set(engine::World& world, const ObjectSet& set, const char* what) {
    if (set.size() < 3) {
        world.log().write(std::string(what) + ": a set holds " + std::to_string(set.size()) +
                          " pieces, three are needed");
        return;
    }
    const bool shown[3] = {true, false, true};
    for (std::size_t n = 0; n < 3; ++n)
        if (set[n]) set[n]->set_active(shown[n]);
}

}  // namespace game
