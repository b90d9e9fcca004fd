#pragma once
// What the reward scenes share: the pictures under an object (the wheel's sectors and pool,
// the toy chart and each toy's cover and stars) and the toy number in a chart entry's name.
// The pictures are sprite renderers, because the wheel turns and the chart flies a gift into
// a toy, and only world sprites rotate and sit under a flying sprite.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace rewards {

// The renderers on `root` and its active descendants, in hierarchy order, disabled ones too.
std::vector<engine::SpriteRenderer*> pictures_under(engine::Object& root);

// The name of the renderer's sprite, "" without one.
const std::string& sprite_name(const engine::SpriteRenderer& picture);

// The toy number of a chart entry named one character and a decimal number ("T7" -> 7);
// nullopt for any other name.
std::optional<int> toy_number_of(std::string_view entry_name);

// The first picture whose object is named `name` (or, with `named` false, is not), and whose
// enabled flag is `enabled` when that is given; null when none.
engine::SpriteRenderer* first_picture(const std::vector<engine::SpriteRenderer*>& pictures,
                                      std::string_view name, bool named = true,
                                      std::optional<bool> enabled = std::nullopt);

}  // namespace rewards

namespace rewards {

// The card panel's grey: shown at 200/255, put away at 0.
inline constexpr float panel_grey = 65.0f / 255.0f;
inline constexpr float panel_shown_alpha = 200.0f / 255.0f;
// Tints the picture of `panel` (its sprite renderer, else its interface image) grey.
void tint_panel(engine::Object& panel, float alpha);
// Plays the particle effect on the active object of that name; nothing when either is missing.
void play_effect_of(engine::World& world, std::string_view object_name);

}  // namespace rewards

class Player;
namespace rewards {

// The toy-count store on "PlayerObjectCountDataSet", or null (logged) when the scene has none.
Player* toy_store(engine::World& world);

}  // namespace rewards
