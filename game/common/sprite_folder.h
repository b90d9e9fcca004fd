#pragma once
// Sprite folders that step pictures pick from by an index: a folder of content/art/ read as
// one list in file-name order, and a checked pick from it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/sprite.h"

namespace game {

// Every sprite of the folder ("art/icecream/base" or "art/icecream/base/"), in file-name order.
std::vector<const engine::Sprite*> load_sprite_folder(engine::World& world,
                                                      std::string_view folder);

// The folder's sprite at `index`; nullptr, with a log line naming `who` and the folder, when
// the index lies outside it (a content error: the picture is left as it was).
const engine::Sprite* sprite_at(engine::World& world,
                                const std::vector<const engine::Sprite*>& sprites, int index,
                                std::string_view folder, std::string_view who);

}  // namespace game
