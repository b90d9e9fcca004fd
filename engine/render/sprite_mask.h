#pragma once
// A sprite mask: its sprite's world bounds clip the sprite renderers under the same parent
// (the mask's siblings and everything below them) that set mask_interaction "inside". A
// renderer takes the nearest mask going up its parents. The mask itself is not drawn.
// Without a parent, the mask clips the renderers among the top-level objects' trees.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

// Scene fields: "sprite", "enabled".
class SpriteMask : public Component {
    ENGINE_CLASS(SpriteMask)

  public:
    const Sprite* sprite = nullptr;

    // The clip rectangle in world units; none without a sprite.
    std::optional<Rect> clip_rect() const;
};

}  // namespace engine
