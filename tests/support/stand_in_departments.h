#pragma once
// For tests that play only the end of a trip: every department on the trip's list but the
// one the test plays is finished through the trip controller, one stand-in good (a milk)
// each, as if the child had played it. Fails when the played department is not listed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "game/trip/scr_level_ctrl.h"

namespace testing_support {

inline ::testing::AssertionResult finish_listed_but(engine::World& w, std::string_view played) {
    scr_level_ctrl* trip = scr_level_ctrl::find(w);
    if (!trip) return ::testing::AssertionFailure() << "no trip controller";
    const engine::Sprite* milk = w.assets().sprite("art/daily/dp_milk.svg");
    const engine::AudioClip* said = w.assets().clip("audio/daily/milk.ogg");
    bool listed = false;
    for (const lvlDetails& d : trip->lvl_details) {
        const std::string level(scr_level_ctrl::level_name_of(d));
        if (!d.active) continue;
        if (level == played) {
            listed = true;
            continue;
        }
        if (!scr_level_ctrl::add_goods_to_cart(w, milk, 1.3f, said, level))
            return ::testing::AssertionFailure() << "could not finish " << level;
    }
    if (!listed) return ::testing::AssertionFailure() << "the seed no longer lists " << played;
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
