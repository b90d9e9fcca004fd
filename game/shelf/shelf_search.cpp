/*
 * Collects renderers and draws free indices without keeping any state.
 */
#include "game/shelf/shelf_search.h"

#include <algorithm>

namespace shelf {

std::vector<engine::Ref<engine::SpriteRenderer>> pictures_under(engine::Object* root) {
    std::vector<engine::Ref<engine::SpriteRenderer>> out;
    if (root)
        for (engine::SpriteRenderer* r : root->get_components_in_children<engine::SpriteRenderer>())
            out.emplace_back(r);
    return out;
}

int pick_free_index(engine::Random& random, int count, std::span<const int> taken) {
    if (count <= 0) return -1;
    auto is_taken = [&](int i) { return std::find(taken.begin(), taken.end(), i) != taken.end(); };
    int ch = random.range(0, count);
    // With count 4, taken {0, 3} and a draw of 3, it wraps to 0, then steps to 1, which is free.
    // After `count` steps every index has been tried.
    for (int tries = 0; is_taken(ch) && tries < count; ++tries) ch = ch == count - 1 ? 0 : ch + 1;
    return is_taken(ch) ? -1 : ch;
}

}  // namespace shelf
