// Walking the aisle: the stops the arrows and drags walk to, the walk itself, the idle wave,
// the blink and the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/floor/Cam_Follow.h"
#include "game/floor/Camera_Touch.h"
#include "game/floor/EyeBlinking.h"
#include "game/floor/FollowCamera.h"
#include "game/floor/scr_char_movement.h"
#include "game/floor/scr_idelHai.h"
#include "tests/game/floor/floor_fixture.h"

namespace {

using floor_test::Floor;

// Checks the two target functions on bare numbers, without a scene, so a wrong stop shows up here
// before it shows up as a wrong walk below.
TEST(WalkTargets, StopsFromEveryKindOfPlace) {
    struct Case {
        float x;
        int left, right;  // -1: the press does nothing
    };
    // Stops lie six apart from 0 to 48. Half a unit off a stop still counts as standing on it:
    // 12.5 gives 6 and 18, as 12 does. Further off, the nearest stop on each side is skipped: 13.5
    // gives 6 and 24, 20 gives 12 and 30, and 43 has nothing to its right although 48 is ahead.
    // Near the start, 0.5 and 3 still go left to 0.
    const Case cases[] = {
        {0, -1, 6},     {6, 0, 12},     {12, 6, 18},    {3, 0, 12},   {20, 12, 30},
        {0.5f, 0, 6},   {1.5f, 0, 12},  {42, 36, 48},   {43, 36, -1}, {48, 42, -1},
        {-0.5f, -1, 6}, {12.5f, 6, 18}, {13.5f, 6, 24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scr_char_movement::left_target(c.x), c.left) << "left from " << c.x;
        EXPECT_EQ(scr_char_movement::right_target(c.x), c.right) << "right from " << c.x;
    }
}

// A floor on a return visit: the trolley stands at `x`, arrows and drag work at once.
struct Aisle : Floor {
    explicit Aisle(const char* x) {
        load();
        come_back("Player_Trolly", x, "1");
    }
    // The walker's x_pos holds the target of the current walk and is -1 when there is none, so the
    // tests read it both as the chosen stop and as the sign that a walk has ended.
    scr_char_movement& walker() { return component<scr_char_movement>("Player_Trolly"); }
    bool arrow(const char* name) { return object(name).active_self(); }
};

TEST(Walk, ArrivesExactlyAndSetsTheArrows) {
    struct Case {
        const char* from;
        bool right;
        float to, facing;
        bool right_shown, left_shown;
    };
    // The walks to 48 and to 0 end at the ends of the aisle, where the arrow pointing outward must
    // be hidden. The walk from 20 starts between stops and so goes to 30, not 24.
    const Case cases[] = {
        {"42", true, 48, 1, false, true},
        {"12", false, 6, -1, true, true},
        {"6", false, 0, -1, true, false},
        {"20", true, 30, 1, true, true},
    };
    for (const Case& c : cases) {
        Aisle a(c.from);
        c.right ? a.walker().btn_right() : a.walker().btn_left();
        ASSERT_TRUE(a.run_until(
            "the walk ends", [&] { return a.walker().x_pos == -1; }, testing_support::frames(10)))
            << c.from;
        // Equality without a tolerance: the walk has to finish on the stop itself, since the next
        // target is worked out from where the cart stands.
        EXPECT_EQ(a.cart_x(), c.to) << c.from;
        EXPECT_EQ(a.object("Player_Trolly").transform.scale.x, c.facing) << c.from;
        EXPECT_EQ(a.arrow("Button_R"), c.right_shown) << c.from;
        EXPECT_EQ(a.arrow("Button_L"), c.left_shown) << c.from;
        EXPECT_FALSE(a.component<engine::Animator>("Player_Trolly").get_bool("TouchMoved"));
    }
}

TEST(Walk, WalksAtTenUnitsASecondAndShowsItWalks) {
    Aisle a("12");
    a.walker().btn_right();
    // Thirty frames at ten units a second take the cart from 12 to about 17, one short of its stop
    // at 18, so it is still walking when the animator is read. The tolerance of 0.2 is a little
    // more than one frame's walk.
    a.h().step(30);  // half a second
    EXPECT_NEAR(a.cart_x(), 17, 0.2f);
    EXPECT_TRUE(a.component<engine::Animator>("Player_Trolly").get_bool("TouchMoved"));
    EXPECT_EQ(a.object("Player_Trolly").position().z, 0);
}

TEST(Walk, LeftDoesNothingAtTheStartAndArrowsPressWalk) {
    Aisle a("0");
    // At 0 there is no stop to the left, so the press must leave x_pos at -1; the tap after it
    // then shows that the real button starts a walk.
    a.walker().btn_left();
    EXPECT_EQ(a.walker().x_pos, -1);
    a.tap("Button_R");
    EXPECT_EQ(a.walker().x_pos, 6);
}

TEST(Drag, MoreThanFivePixelsInAFrameWalksTheOtherWay) {
    struct Case {
        float dx;
        int target;
    };
    // The limit is strict: 5 pixels either way do nothing and 6 start a walk. From 12, a finger
    // moving right walks left to 6 and one moving left walks right to 18.
    const Case cases[] = {{5, -1}, {-5, -1}, {6, 6}, {-6, 18}};
    for (const Case& c : cases) {
        Aisle a("12");
        const engine::Vec2 start = a.screen_of_world({12, 2});
        a.h().touch_begin(start);
        a.h().step();
        // The whole distance is covered in one move before one step, because the limit applies to
        // the movement within a single frame.
        a.h().touch_move({start.x + c.dx, start.y});
        a.h().step();
        EXPECT_EQ(a.walker().x_pos, c.target) << "drag " << c.dx;
        a.h().touch_end({start.x + c.dx, start.y});
        a.h().step();
    }
}

TEST(Drag, OffWhileSwitchedOffOrOverTheInterface) {
    Aisle a("12");
    a.component<Camera_Touch>("Player_Trolly").set_enabled(false);
    const engine::Vec2 start = a.screen_of_world({12, 2});
    a.h().touch_begin(start);
    a.h().step();
    a.h().touch_move({start.x - 40, start.y});
    a.h().step();
    EXPECT_EQ(a.walker().x_pos, -1);
    // The first finger is lifted so that the second half begins with a fresh touch.
    a.h().touch_end(start);
    a.h().step();

    // The drag is switched on again, so only the menu entry under the finger can be what stops it.
    a.component<Camera_Touch>("Player_Trolly").set_enabled(true);
    const engine::Vec2 on_menu = a.screen_point("entry_1");
    a.h().touch_begin(on_menu);
    a.h().step();
    a.h().touch_move({on_menu.x - 40, on_menu.y});
    a.h().step();
    EXPECT_EQ(a.walker().x_pos, -1);
}

TEST(IdleWave, WavesAfterEightQuietSecondsButNotWhileTouched) {
    Aisle a("12");
    auto& anim = a.component<engine::Animator>("Player_Trolly");
    // 7.9 and then 0.2 seconds bracket the eight-second wait; one second later the flag has to be
    // down again.
    a.h().run_seconds(7.9f);
    EXPECT_FALSE(anim.get_bool("hai"));
    a.h().run_seconds(0.2f);
    EXPECT_TRUE(anim.get_bool("hai"));
    a.h().run_seconds(1.0f);
    EXPECT_FALSE(anim.get_bool("hai"));
    EXPECT_EQ(a.h().times_played("audio/floor/hi.ogg"), 1);

    // A finger held still on the screen keeps restarting the wait.
    Aisle held("12");
    held.h().touch_begin(held.screen_of_world({12, 4}));
    // Each frame of the twelve seconds is checked, since a wave is over within about a second and
    // a single look at the end could miss it.
    for (int i = 0; i < 60 * 12; ++i) {
        held.h().step();
        ASSERT_FALSE(held.component<engine::Animator>("Player_Trolly").get_bool("hai"))
            << "frame " << i;
    }
    EXPECT_EQ(held.h().times_played("audio/floor/hi.ogg"), 0);
}

TEST(IdleWave, SwitchedOffItNeverWaves) {
    Aisle a("12");
    a.component<scr_idelHai>("Player_Trolly").set_enabled(false);
    a.h().run_seconds(20);
    EXPECT_EQ(a.h().times_played("audio/floor/hi.ogg"), 0);
}

TEST(EyeBlink, ClosedForAFewTenthsAfterThreeToSixOpenSeconds) {
    Aisle a("12");
    auto& lids = a.component<engine::SpriteRenderer>("eyes_closed");
    std::vector<float> open_spells, closed_spells;
    bool shown = lids.enabled();
    EXPECT_FALSE(shown);
    float since = 0;
    // An open and a closed spell together last at most about 6.3 seconds, so forty seconds hold at
    // least five of each.
    for (int i = 0; i < 60 * 40; ++i) {
        a.h().step();
        since += testing_support::Harness::frame_time;
        // When the lids change, the time gathered belongs to the state that just ended, so it is
        // filed under the old value of shown before that is updated.
        if (lids.enabled() != shown) {
            (shown ? closed_spells : open_spells).push_back(since);
            shown = lids.enabled();
            since = 0;
        }
    }
    ASSERT_GE(open_spells.size(), 5u);
    ASSERT_GE(closed_spells.size(), 5u);
    for (float s : open_spells) EXPECT_TRUE(s > 2.9f && s < 6.1f) << s;
    for (float s : closed_spells) EXPECT_NEAR(s, 0.3f, 0.04f);
}

TEST(Camera, FollowsTheCartToTheEndOfTheAisle) {
    Aisle a("42");
    a.walker().btn_right();
    // The walk of six units takes 0.6 seconds; the rest of the two gives the camera time to
    // settle.
    a.h().run_seconds(2);
    EXPECT_NEAR(a.object("Main Camera").position().x, 48, 0.05f);
    EXPECT_EQ(a.object("Main Camera").position().y, 0);
    EXPECT_EQ(a.object("Main Camera").position().z, -10);
}

TEST(Camera, FollowCameraKeepsItsStretch) {
    Aisle a("12");
    engine::Object& cam = a.object("Main Camera");
    auto* follow = cam.add_component<FollowCamera>();
    follow->player = &a.object("Player_Trolly");
    // The usual follower is switched off so that two components do not both place the camera.
    cam.get_component<Cam_Follow>()->set_enabled(false);
    // The camera takes the cart's x held between 3 and 21: a cart at 0 gives 3, one at 12 gives 12
    // and one at 42 gives 21. A single step must be enough to get there.
    const std::pair<const char*, float> cases[] = {{"0", 3}, {"12", 12}, {"42", 21}};
    for (auto [x, expected] : cases) {
        a.object("Player_Trolly").transform.position.x = std::stof(x);
        a.h().step();
        EXPECT_EQ(cam.position().x, expected) << x;
        EXPECT_EQ(cam.position().z, -10);
    }
}

}  // namespace
