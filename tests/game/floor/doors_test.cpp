// Department doors: what a tap does, the walk to the door, the stored keys, the opening and
// the load, and the floor given back when the department is not built yet.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/storage/float_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/floor/Camera_Touch.h"
#include "game/floor/scr_char_movement.h"
#include "game/floor/scr_level_select.h"
#include "game/loading/LoadingScriptController.h"
#include "tests/game/floor/floor_fixture.h"

namespace {

using floor_test::Floor;

// A return visit with the trolley standing at 24, every door reachable.
struct Doors : Floor {
    // The first load() starts the trip and draws its list; come_back() then writes the cart's keys
    // and loads the floor again, so each test begins with a restored cart and not with the choice
    // of one.
    Doors() {
        load();
        come_back("Player_Trolly", "24", "1");
    }
    scr_level_select& door(std::string_view level) { return component<scr_level_select>(level); }
    int played(const char* clip) { return h().times_played(clip); }
    // Lists the department, taps its door and runs until the cart stands at it.
    bool walk_to(const std::string& level) {
        // The department is listed first, since a door off the list only answers with a sound.
        // While the cart walks, x_pos holds the x it is heading for, and -1 means that no walk is
        // under way.
        set_listed(level, true);
        door(level).fn_level_click();
        return run_until(
            "the walk to the " + level + " door ends", [&] { return door(level).x_pos == -1; },
            testing_support::frames(5));
    }
};

TEST(DoorTap, DoorsOffTheListOrFinishedOnlyAnswerWithASound) {
    struct Case {
        bool listed, finished;
        int wrong, already;
    };
    // The third case is finished but not listed and gets the "wrong" sound, not "already have":
    // being on the list is checked before being finished.
    const Case cases[] = {{false, false, 1, 0}, {true, true, 0, 1}, {false, true, 1, 0}};
    for (const Case& c : cases) {
        Doors d;
        const std::string level = "food_cabin";  // at 24.5
        d.set_listed(level, c.listed);
        if (c.finished) d.finish(level);
        d.tap(level);
        d.h().step(30);
        EXPECT_EQ(d.played("audio/floor/btn_press.ogg"), 1);
        EXPECT_EQ(d.played("audio/floor/wrong.ogg"), c.wrong);
        EXPECT_EQ(d.played("audio/floor/already_have.ogg"), c.already);
        EXPECT_EQ(d.cart_x(), 24);
        EXPECT_EQ(d.door(level).x_pos, -1);
    }
}

TEST(DoorTap, BeforeACartIsPickedOnlyTheClickSounds) {
    Floor f;
    f.load();
    // Without this key no cart counts as picked. The department is listed and unfinished, so the
    // missing cart is the one thing that holds the walk back.
    f.w().settings().delete_key("cart_name");
    const std::string level = f.listed(false).front();
    f.door_click(level);
    EXPECT_EQ(f.h().times_played("audio/floor/btn_press.ogg"), 1);
    EXPECT_EQ(f.h().times_played("audio/floor/wrong.ogg"), 0);
    EXPECT_FALSE(f.w().settings().has_key("cart_name"));
    EXPECT_EQ(f.component<scr_level_select>(level).x_pos, -1);
}

TEST(DoorWalk, WalksToTheDoorsRoundedXAndStoresWhereTheCartStands) {
    struct Case {
        float door_x;
        float to;
        const char* facing;
    };
    // Halves round to the even number: 12.5 gives 12, 13.5 gives 14 and 30.5 gives 30. The cart
    // starts at 24, so the first two walks go left and store "-1", the other two go right and
    // store "1".
    const Case cases[] = {{12.5f, 12, "-1"}, {13.5f, 14, "-1"}, {30.5f, 30, "1"}, {47, 47, "1"}};
    for (const Case& c : cases) {
        Doors d;
        const std::string level = "cabin";
        d.set_listed(level, true);
        // The door is moved after the floor has loaded, so the goal must be taken from where the
        // door stands when it is tapped.
        d.object(level).transform.position.x = c.door_x;
        d.door(level).fn_level_click();
        EXPECT_EQ(d.w().settings().get_string("cart_name"), "Player_Trolly");
        // The arrow and the camera's touch are off during the walk, so neither can move the cart
        // or the view against it.
        EXPECT_FALSE(d.component<engine::Button>("Button_R").interactable);
        EXPECT_FALSE(d.component<Camera_Touch>("Player_Trolly").enabled());
        ASSERT_TRUE(d.run_until(
            "the walk to the door ends", [&] { return d.door(level).x_pos == -1; },
            testing_support::frames(5)))
            << c.door_x;
        EXPECT_EQ(d.cart_x(), c.to);
        EXPECT_EQ(d.w().settings().get_string("player_x"), engine::float_to_text(c.to));
        EXPECT_EQ(d.w().settings().get_string("player_scale"), c.facing);
        EXPECT_EQ(d.played("audio/floor/door_open.ogg"), 1);
        EXPECT_EQ(d.component<engine::Animator>(level).current_state(), "opening");
    }
}

TEST(DoorWalk, FifteenUnitsASecond) {
    Doors d;
    d.set_listed("Beverages_Lvl", true);
    d.door("Beverages_Lvl").fn_level_click();  // at 47
    d.h().run_seconds(1);
    // From 24 at 15 units a second the cart is at 39 after one second, still 8 short of the door
    // at 47. The tolerance of 0.3 is 0.02 seconds of walking.
    EXPECT_NEAR(d.cart_x(), 39, 0.3f);
    EXPECT_EQ(d.object("Player_Trolly").transform.scale.x, 1);
}

TEST(DoorWalk, ASecondTapDuringTheWalkStartsNoSecondWalkButStillAnswers) {
    Doors d;
    d.set_listed("cabin", true);       // at 15.5
    d.set_listed("food_cabin", true);  // at 24.5
    d.set_listed("cake", false);       // at 38
    d.door("cabin").fn_level_click();
    d.h().step(5);
    // The second door is tried both by a touch on the screen and by a direct call; neither may
    // give it a goal while the cabin's walk runs.
    d.tap("food_cabin");
    d.door("food_cabin").fn_level_click();  // the menu list's way in
    EXPECT_EQ(d.door("food_cabin").x_pos, -1);
    // A door off the list says no even while the cart walks.
    d.door("cake").fn_level_click();
    // The refusal for a door off the list comes before the test for a running walk, otherwise the
    // "wrong" sound would be missing here.
    EXPECT_EQ(d.door("cake").x_pos, -1);
    EXPECT_EQ(d.played("audio/floor/wrong.ogg"), 1);
    ASSERT_TRUE(d.run_until(
        "the walk to the cabin ends", [&] { return d.door("cabin").x_pos == -1; },
        testing_support::frames(5)));
    // The cabin stands at 15.5, which rounds to the even 16, so the taps in between have not
    // changed the goal.
    EXPECT_EQ(d.cart_x(), 16);
    // Four presses so far: the cabin, food_cabin twice and the cake. A press sounds whether or not
    // a walk follows.
    EXPECT_EQ(d.played("audio/floor/btn_press.ogg"), 4);
    EXPECT_EQ(d.w().settings().get_string("player_x"), "16");
    // Still the cart's door while it opens and loads.
    d.door("food_cabin").fn_level_click();
    // The cabin's x_pos is already -1 here, so that value alone does not free the floor: the
    // opening door still blocks a new walk.
    EXPECT_EQ(d.door("food_cabin").x_pos, -1);
    EXPECT_EQ(d.played("audio/floor/btn_press.ogg"), 5);
}

TEST(DoorOpening, ShowsTheDepartmentsLoaderAndLoadsItsScene) {
    Doors d;
    ASSERT_TRUE(d.walk_to("Level--6---TOYS100"));
    // The loader shows about one second after the cart arrives: still hidden at 0.9 seconds,
    // active six frames later.
    d.h().run_seconds(0.9f);
    EXPECT_FALSE(d.object("loader_toys").active_self());
    d.h().step(6);
    ASSERT_TRUE(d.object("loader_toys").active_self());
    EXPECT_EQ(d.object("loader_toys")
                  .find_child("LoaderBg")
                  ->get_component<engine::Image>()
                  ->sprite->name,
              "loader_bg_toys");
    EXPECT_EQ(d.object("loader_toys").get_component<LoadingScriptController>()->_ch, 3);
    ASSERT_TRUE(d.run_until(
        "the toys scene opens", [&] { return d.in_scene("Level_Toys"); },
        testing_support::frames(3)));
    EXPECT_EQ(d.w().settings().get_string("cart_name"), "Player_Trolly");
}

TEST(DoorOpening, HandsTheLoadersPictureToTheBackendBeforeTheLoaderShows) {
    Doors d;
    // Switched on before the walk so that the backend takes and records the sprites handed to it
    // for warming up.
    d.h().backend().set_sprite_warm_up(true);
    ASSERT_TRUE(d.walk_to("Level--6---TOYS100"));
    d.h().step(2);
    ASSERT_FALSE(d.object("loader_toys").active_self());
    const auto& warmed = d.h().backend().warmed();
    // Two frames after the arrival, with the loader still hidden, exactly one sprite has been
    // handed over, and at the full size of the screen, the size at which it will be drawn.
    ASSERT_EQ(warmed.size(), 1u);
    EXPECT_EQ(warmed[0].sprite.sprite->name, "loader_bg_toys");
    EXPECT_EQ(warmed[0].sprite.pixel_size.x, d.h().backend().screen_size().x);
    EXPECT_EQ(warmed[0].sprite.pixel_size.y, d.h().backend().screen_size().y);
}

TEST(DoorOpening, AMissingDepartmentGivesTheFloorBack) {
    Doors d;
    // Only the door's index is changed, so the walk and the opening run as usual and it is the
    // load at the end that fails.
    d.door("cabin").levelToLoad = 99;  // a scene the build does not have
    ASSERT_TRUE(d.walk_to("cabin"));
    // Past the second or so that the door needs before it loads, so the failure has already
    // happened and been handled.
    d.h().run_seconds(1.5f);
    EXPECT_EQ(d.w().scenes().active_scene_name(), floor_test::floor_scene);
    EXPECT_FALSE(d.object("loader_dress").active_self());
    EXPECT_TRUE(d.component<engine::Button>("Button_R").interactable);
    EXPECT_TRUE(d.component<engine::Button>("Button_L").interactable);
    EXPECT_TRUE(d.component<Camera_Touch>("Player_Trolly").enabled());
    EXPECT_FALSE(scr_level_select::any_walk_running(d.w()));
    int missing = 0;
    // Exactly one line is expected: a load tried again on each frame would fill the log with the
    // same message.
    for (const std::string& line : d.w().log().lines())
        if (line.find("could not be loaded") != std::string::npos) ++missing;
    EXPECT_EQ(missing, 1);
    // The child can walk on and pick another door.
    d.component<scr_char_movement>("Player_Trolly").btn_right();
    EXPECT_GE(d.component<scr_char_movement>("Player_Trolly").x_pos, 0);
    // Gives the arrow's walk time to end, since a door tapped during a walk would not start
    // another.
    d.h().run_seconds(2);
    d.set_listed("cake", true);
    d.door("cake").fn_level_click();
    EXPECT_GE(d.door("cake").x_pos, 0);
}

}  // namespace
