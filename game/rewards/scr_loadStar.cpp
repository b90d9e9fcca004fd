/*
 * Sets one toy's cover and stars from its count as the scene starts. The toy number comes from the
 * object's own name and the count from the store; the pictures under the entry are then switched
 * to match. Without a store the count is taken as 0, so the toy is shown covered.
 */
#include "game/rewards/scr_loadStar.h"

#include <optional>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/rewards/Player.h"
#include "game/rewards/gift_record.h"
#include "game/rewards/reward_pictures.h"

ENGINE_REGISTER(scr_loadStar)

void scr_loadStar::describe(engine::ClassBuilder<scr_loadStar>&) {}

void scr_loadStar::start() {
    engine::World& w = world();
    const std::optional<int> toy = rewards::toy_number_of(object().name());
    if (!toy) {
        w.log().write("reward: toy entry \"" + object().name() +
                      "\" is not a letter and a number; its stars are not shown");
        return;
    }
    Player* store = rewards::toy_store(w);
    const int count = store ? store->ReturnTheItemCount(*toy) : 0;
    const auto pictures = rewards::pictures_under(object());
    if (count == 0) {
        if (auto* cover = rewards::first_picture(pictures, "D")) cover->set_enabled(true);
        return;
    }
    // One star per win until every star is lit: a count far beyond the stars lights no more.
    for (int round = 0; round < count; ++round) {
        // A lit star no longer matches, so each round finds the next one: a count of 2 with three
        // unlit stars lights two.
        auto* star = rewards::first_picture(pictures, "D", false, false);
        if (!star) break;
        star->set_enabled(true);
    }
    auto* own = object().get_component<engine::SpriteRenderer>();
    const std::string own_name = own ? rewards::sprite_name(*own) : std::string();
    // A toy won before may be the waiting gift again; its cover is then left alone here, for the
    // reveal to remove.
    if (auto* cover = rewards::first_picture(pictures, "D"))
        if (rewards::pending_gift(w) != own_name) cover->set_enabled(false);
}
