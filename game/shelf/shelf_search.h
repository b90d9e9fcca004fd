#pragma once
// What the shelf-like departments share when they set up: the pictures under an object, and
// the draw of a shelf index that is not taken yet.
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace shelf {

// The sprite renderers of `root` and its active descendants, in hierarchy order.
std::vector<engine::Ref<engine::SpriteRenderer>> pictures_under(engine::Object* root);

// A random index from 0 to count - 1, stepped on (wrapping to 0) past the taken ones; -1 when
// every index is taken, so a shelf too small for its list never searches for ever.
int pick_free_index(engine::Random& random, int count, std::span<const int> taken);

}  // namespace shelf
