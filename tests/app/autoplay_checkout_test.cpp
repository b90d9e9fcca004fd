// The self-playing game at the end of a trip: with the other listed departments finished
// for it (whole trips are played headless by the trip check), it plays the toys, rides the
// billing walk, scans every good, pays by card and PIN, turns the wheel and watches the toy
// fly into the chart, and ends the trip back on the floor, by touch alone.
#include <gtest/gtest.h>

#include "game/trip/scr_level_ctrl.h"
#include "tests/app/autoplay_support.h"
#include "tests/support/stand_in_departments.h"

namespace {

constexpr std::uint32_t seed = 2;  // from the title, lists the toys

TEST(AutoplayTrip, FromTheToysThroughTheTillAndTheWheelBackToTheFloor) {
    autoplay_test::PlayerRun run(seed, 1);
    ASSERT_TRUE(run.at_title);
    testing_support::StoreDriver& store = run.store;
    engine::World& w = store.world();

    ASSERT_TRUE(run.play_until(
        [&] {
            engine::Object* arrows = w.find("Button_R");
            return store.in_scene("Cart_Selection+MainLevel") && arrows;
        },
        testing_support::frames(30)))
        << "the cart was never chosen";
    scr_level_ctrl& trip = *scr_level_ctrl::find(w);
    ASSERT_TRUE(testing_support::finish_listed_but(w, "Level--6---TOYS100"));

    ASSERT_TRUE(run.play_until([&] { return store.in_scene("Level_Billing"); },
                               testing_support::frames(120)))
        << "the toys and the billing walk did not lead to the checkout; stopped in "
        << w.scenes().active_scene_name();
    EXPECT_EQ(trip.cart_item.size(), 7u) << "five stand-in goods and the two toys";
    ASSERT_TRUE(run.play_until(
        [&] { return store.in_scene("reward") || store.harness().logged("scenes/reward.json"); },
        testing_support::frames(90)))
        << "the checkout was not paid; stopped in " << w.scenes().active_scene_name();
    EXPECT_EQ(store.harness().times_played("audio/checkout/total_90.ogg"), 1)
        << "every good scanned once";
    EXPECT_GE(store.harness().times_played("audio/checkout/claps.ogg"), 1) << "ticket taken";

    ASSERT_TRUE(run.play_until([&] { return store.in_scene("Reward_Collection"); },
                               testing_support::frames(60)))
        << "the wheel did not give a toy; stopped in " << w.scenes().active_scene_name();
    run.play_to_the_end(testing_support::frames(60));
    ASSERT_TRUE(run.player->done())
        << "the trip did not end; in " << w.scenes().active_scene_name();
    EXPECT_EQ(run.player->exit_code(), 0);
    EXPECT_TRUE(store.in_scene("Cart_Selection+MainLevel"));
    EXPECT_EQ(run.toys_won(), 1) << "one toy counted in the chart";
}

}  // namespace
