#pragma once
// The pictures a scene shows on its first frame, and about how large, worked out from its
// object trees before they join the world. A background load hands them to the backend a
// few at a time while the loader still shows, so the new scene's first frames find their
// textures ready instead of rasterising them all at once.
#include <memory>
#include <vector>

#include "engine/backend/backend.h"

namespace engine {

class Object;

// Appends, in hierarchy order, every sprite of an enabled SpriteRenderer or Image on an
// object active within its tree. World sprites are sized through the trees' main camera
// (the first camera tagged "MainCamera", else the first camera); without one only the
// interface is listed. `screen` is the backend's screen size in pixels.
void collect_scene_sprites(const std::vector<std::unique_ptr<Object>>& roots, Vec2 screen,
                           std::vector<SpriteWarmUp>& out);

}  // namespace engine
