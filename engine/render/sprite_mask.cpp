/*
 * Turns a mask's sprite and its object's placement into the world-space rectangle used for
 * clipping.
 */
#include "engine/render/sprite_mask.h"

#include <algorithm>

#include "engine/core/describe.h"

namespace engine {

ENGINE_REGISTER(SpriteMask)
void SpriteMask::describe(ClassBuilder<SpriteMask>& c) {
    c.field("sprite", &SpriteMask::sprite);
}

std::optional<Rect> SpriteMask::clip_rect() const {
    if (!sprite) return std::nullopt;
    Affine2 m = object().local_to_world();
    float x0 = -sprite->pivot.x * sprite->size.x, y0 = -sprite->pivot.y * sprite->size.y;
    Vec2 c[4] = {m.apply({x0, y0}), m.apply({x0 + sprite->size.x, y0}),
                 m.apply({x0 + sprite->size.x, y0 + sprite->size.y}),
                 m.apply({x0, y0 + sprite->size.y})};
    // The result is axis-aligned, so a rotated mask clips to the box around its quad: a 2 x 2
    // sprite turned by 45 degrees gives a box about 2.83 wide and high.
    float min_x = c[0].x, max_x = c[0].x, min_y = c[0].y, max_y = c[0].y;
    for (int i = 1; i < 4; ++i) {
        min_x = std::min(min_x, c[i].x), max_x = std::max(max_x, c[i].x);
        min_y = std::min(min_y, c[i].y), max_y = std::max(max_y, c[i].y);
    }
    return Rect{min_x, min_y, max_x - min_x, max_y - min_y};
}

}  // namespace engine
