#pragma once
// The department list's rows for the trip's other departments: each gets its department's
// picture, with its check mark shown only when that department is finished. Rows left over
// are hidden together with their panel. Every department scene with a list calls it once
// at its start, with its own level name.
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

// `places`: the list's pictures in hierarchy order; each other-department row is an empty
// picture directly followed by its check mark, inside an object whose name holds "panel".
void fn_addOtherLevels(engine::World& world,
                       const std::vector<engine::Ref<engine::SpriteRenderer>>& places,
                       std::string_view thisLevel);
// The department list "Content" (found among active objects) and its pictures in hierarchy
// order, for the fill above; `place` is left empty and `places` cleared without a list.
void find_list_pictures(engine::World& world, engine::Ref<engine::Object>& place,
                        std::vector<engine::Ref<engine::SpriteRenderer>>& places);
// The same for a list made of interface images.
void fn_addOtherLevels(engine::World& world, const std::vector<engine::Ref<engine::Image>>& places,
                       std::string_view thisLevel);
