// Every tap on the floor answers: the arrows click, the bare aisle taps softly, the checkout
// door says how many shops are left; the cart's wheels roll audibly while it moves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/floor/scr_char_movement.h"
#include "game/floor/scr_gotoBilling.h"
#include "tests/game/floor/floor_fixture.h"

namespace {

using floor_test::Floor;

// Taps the arrows, the bare aisle and the checkout door, and checks the answer by counting clip
// plays and reading the door's rotation. Most tests start from Back, a return visit with the cart
// already chosen, so no pick is needed. Walks are awaited through the cart's x_pos, which reads -1
// once the walk has ended.
constexpr const char* press = "audio/floor/btn_press.ogg";

// A return visit with the trolley standing at 6, the checkout door on screen.
struct Back : Floor {
    // The order matters: load() starts the trip, then come_back() writes the cart's name, place
    // and scale and loads the floor again to use them.
    Back() {
        load();
        come_back("Player_Trolly", "6", "1");
        h().step(5);
    }
    // A running total for the whole test, so a count that stays at 1 after a second tap means that
    // tap added nothing.
    int played(std::string_view clip) { return h().times_played(clip); }
};

TEST(FloorTaps, TheArrowsAndTheBareAisleAnswer) {
    Back b;
    b.tap("Button_R");
    EXPECT_EQ(b.played(press), 1);
    // The cart must stand before its x is read, or the rest of the walk would look like an answer
    // to the aisle tap.
    ASSERT_TRUE(b.run_until(
        "the arrow's walk ends",
        [&] { return b.component<scr_char_movement>("Player_Trolly").x_pos == -1; },
        testing_support::frames(3)));
    // High on the wall, between the doors and under nothing of the interface.
    const float x = b.cart_x();
    b.tap_at(b.screen_of_world({x, 4.2f}));
    EXPECT_EQ(b.played("audio/ui/tap.ogg"), 1);
    EXPECT_EQ(b.played(press), 1);
    EXPECT_EQ(b.cart_x(), x);
}

TEST(FloorTaps, TheCheckoutDoorSaysHowManyShopsAreLeft) {
    for (int finished : {0, 3, 5}) {
        Back b;
        // A copy of the names, so finishing departments in the loop below does not shorten it.
        const auto open = b.listed(false);
        ASSERT_EQ(open.size(), 6u);
        for (int i = 0; i < finished; ++i) b.finish(open[static_cast<std::size_t>(i)]);
        const int left = 6 - finished;
        EXPECT_EQ(scr_gotoBilling::departments_left(b.w()), left);
        b.tap("bill cabin");
        b.h().run_seconds(0.15f);
        EXPECT_GT(std::abs(b.object("bill cabin").transform.rotation), 1.0f)
            << "the shut door rattles";
        EXPECT_EQ(b.played(press), 1) << finished;
        // Exactly one of the six lines may sound. With 3 finished, left_3 plays once and the
        // others not at all.
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(b.played("audio/floor/left_" + std::to_string(n) + ".ogg"), n == left ? 1 : 0)
                << finished << " finished, line " << n;
        EXPECT_FALSE(b.component<scr_gotoBilling>("bill cabin").busy());
        b.h().run_seconds(0.6f);
        EXPECT_EQ(b.object("bill cabin").transform.rotation, 0.0f) << "and stands still again";
    }
}

TEST(FloorTaps, TheCheckoutDoorBeforeTheListIsDrawnOnlyClicks) {
    Floor f;
    f.load();
    for (lvlDetails& d : f.trip().lvl_details) d.active = false;
    // An undrawn list gives -1, which keeps it apart from 0, a list with nothing left to visit.
    EXPECT_EQ(scr_gotoBilling::departments_left(f.w()), -1);
    // Called directly, because a plain load does not put the door on screen the way Back does.
    f.component<scr_gotoBilling>("bill cabin").fn_door_tap();
    EXPECT_EQ(f.h().times_played(press), 1);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(f.h().times_played("audio/floor/left_" + std::to_string(n) + ".ogg"), 0);
    EXPECT_FALSE(f.component<scr_gotoBilling>("bill cabin").busy());
}

TEST(FloorWalkSound, RollsWhileTheCartMovesAndStopsWhenItStands) {
    Back b;
    auto& wheels = b.component<engine::AudioSource>("walk_sound");
    EXPECT_FALSE(wheels.is_playing());
    b.tap("Button_R");
    b.h().step(3);
    EXPECT_TRUE(wheels.is_playing());
    EXPECT_EQ(b.played("audio/floor/walk.ogg"), 1) << "one looping sound, not one per frame";
    ASSERT_TRUE(b.run_until(
        "the arrow's walk ends",
        [&] { return b.component<scr_char_movement>("Player_Trolly").x_pos == -1; },
        testing_support::frames(3)));
    // One more frame after the walk ends, for the sound to follow the cart's stop.
    b.h().step();
    EXPECT_FALSE(wheels.is_playing());
}

}  // namespace
