/*
 * Loads a folder's sprites as a list and picks from such a list by a checked index. The caller
 * keeps the list between the two calls; sprite_at() uses the folder name only for its log line.
 */
#include "game/common/sprite_folder.h"

namespace game {

std::vector<const engine::Sprite*> load_sprite_folder(engine::World& world,
                                                      std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    return world.assets().sprites_in_folder(folder);
}

const engine::Sprite* sprite_at(engine::World& world,
                                const std::vector<const engine::Sprite*>& sprites, int index,
                                std::string_view folder, std::string_view who) {
    // The sign is tested before the cast, as a negative index would become a huge unsigned one.
    // With 4 sprites, 0 to 3 are valid and 4 is logged.
    if (index >= 0 && index < static_cast<int>(sprites.size()))
        return sprites[static_cast<std::size_t>(index)];
    world.log().write(std::string(who) + ": sprite " + std::to_string(index) + " is outside \"" +
                      std::string(folder) + "\" (" + std::to_string(sprites.size()) +
                      " sprites); the picture stays as it was");
    return nullptr;
}

}  // namespace game
