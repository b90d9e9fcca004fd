// The shopping-list tablet: when it opens, how long it stays, what it shows and what it
// hands back when it closes; and the silent reopening at the end of the trip.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animator.h"
#include "engine/audio/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/floor/Camera_Touch.h"
#include "game/floor/scr_tab.h"
#include "tests/game/floor/floor_fixture.h"

namespace {

using floor_test::Floor;

// Follows the shopping-list tablet on a freshly loaded floor, from the cart choice through
// opening, stay and closing, and then its reopening for a completed list. The constructor loads
// the floor, so a test starts with no cart picked, and picking one sets the tablet going. Progress
// is read from the tablet's stage text: "scale_up", empty, "scale_down", empty again. Empty
// therefore means either open or gone, and the tests check the scale as well to tell which.
struct NewTrip : Floor {
    NewTrip() { load(); }
    scr_tab& tab() { return component<scr_tab>("tab"); }
    float scale() { return object("tab").transform.scale.x; }
    // Looks at the trolley, the cart that Cart_1 brings out. The test that picks Cart_2 asks
    // Player_HandBasket_0 instead.
    bool drag_on() { return component<Camera_Touch>("Player_Trolly").enabled(); }
};

TEST(Tablet, WaitsForTheCartThenOpensStaysThreeSecondsAndFliesAway) {
    NewTrip t;
    ASSERT_TRUE(t.tab().enabled());
    t.h().run_seconds(3);
    // The stage already stands at growing, but without a cart the scale must stay at 0 however
    // long the wait.
    EXPECT_EQ(t.tab().stage, "scale_up");
    EXPECT_EQ(t.scale(), 0);
    EXPECT_FALSE(t.object("menu_list").active_self());

    t.pick("Cart_1");
    ASSERT_TRUE(t.object("Player_Trolly").active_self());
    EXPECT_FALSE(t.object("Front_Player").active_self());
    EXPECT_TRUE(t.component<engine::SpriteRenderer>("tab_bg").enabled());
    EXPECT_FALSE(t.drag_on());
    // 2.5 scale units a second: open in about an eighth of a second, the voice restarting on
    // each growing frame.
    ASSERT_TRUE(t.run_until(
        "the tablet is open", [&] { return t.tab().stage.empty(); },
        testing_support::frames(0.5f)));
    EXPECT_EQ(t.scale(), scr_tab::open_scale);
    // Taken once growth is over. The same number at the end shows that neither the stay nor the
    // closing starts the voice again.
    const int voice = t.h().times_played("audio/floor/tablet.ogg");
    EXPECT_GE(voice, 6);

    t.h().run_seconds(scr_tab::open_seconds - 0.1f);
    EXPECT_LE(scr_tab::open_seconds, 3) << "the arrows wait no longer than the list needs";
    EXPECT_EQ(t.tab().stage, "");
    EXPECT_GE(t.scale(), scr_tab::open_scale);
    EXPECT_FALSE(t.object("Button_R").active_self());
    // From 0.1 s before the end of the stay to 0.05 s after it: late enough for closing to have
    // begun, too early for it to be over.
    t.h().run_seconds(0.15f);
    EXPECT_EQ(t.tab().stage, "scale_down");

    ASSERT_TRUE(t.run_until(
        "the tablet is gone", [&] { return t.tab().stage.empty(); }, testing_support::frames(1)));
    EXPECT_EQ(t.object("tab").transform.scale.x, 0);
    EXPECT_EQ(t.object("tab").transform.scale.y, 0);
    EXPECT_TRUE(t.object("Button_R").active_self());
    EXPECT_FALSE(t.object("Button_L").active_self())
        << "at the aisle's left end it would do nothing";
    EXPECT_TRUE(t.drag_on());
    EXPECT_TRUE(t.object("menu_list").active_self());
    // find_any also returns inactive objects, so null means tab_bg has left the world, not merely
    // been hidden.
    EXPECT_EQ(t.w().find_any("tab_bg"), nullptr);
    EXPECT_EQ(t.h().times_played("audio/floor/menu_sparkle.ogg"), 1);
    EXPECT_EQ(t.h().times_played("audio/floor/tablet.ogg"), voice);
}

TEST(Tablet, ShowsTheSixListedPicturesInListOrderOnTabletAndMenu) {
    NewTrip t;
    std::vector<const engine::Sprite*> listed;
    for (const lvlDetails& d : t.trip().lvl_details)
        if (d.active) listed.push_back(d.img);
    ASSERT_EQ(listed.size(), 6u);
    // Six different pictures, or two swapped places could pass the comparison below unnoticed.
    EXPECT_EQ(std::set<const engine::Sprite*>(listed.begin(), listed.end()).size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // Object names count from 1 and the list from 0: listed[0] belongs on place_1 and entry_1.
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(t.component<engine::SpriteRenderer>("place_" + n).sprite, listed[i]) << n;
        EXPECT_EQ(t.object("entry_" + n).find_child("pic")->get_component<engine::Image>()->sprite,
                  listed[i])
            << n;
    }
}

TEST(Tablet, TheCompletedListReopensSilentlyOverTheCameraAndLeavesTheArrowsOff) {
    NewTrip t;
    t.pick("Cart_2");
    // Covers the opening, a stay of at most 3 s and the closing. The arrow being back confirms
    // that the first showing is over before the second is asked for.
    t.h().run_seconds(6);
    ASSERT_TRUE(t.object("Button_R").active_self());
    t.object("Player_HandBasket_0").transform.position.x = 30;
    t.h().run_seconds(2);
    // Counted before the reopening, since the first showing has already used the voice.
    const int voice = t.h().times_played("audio/floor/tablet.ogg");

    t.tab().fn_scaleUp();
    EXPECT_TRUE(t.component<engine::Animator>("tab").get_bool("finish"));
    t.h().run_seconds(1);
    EXPECT_GE(t.scale(), scr_tab::open_scale);
    const engine::Vec3 cam = t.object("Main Camera").position();
    EXPECT_NEAR(t.object("tab").position().x, cam.x, 0.01f);
    EXPECT_TRUE(t.object("tab_done").active_self());
    EXPECT_EQ(t.h().times_played("audio/floor/tablet.ogg"), voice);
    // By now 6.5 s have passed since the call and the tablet has closed again. Unlike the first
    // closing, this one must not give back the arrows or the drag.
    t.h().run_seconds(5.5f);
    EXPECT_EQ(t.scale(), 0);
    EXPECT_FALSE(t.object("Button_R").active_self());
    EXPECT_FALSE(t.object("Button_L").active_self());
    EXPECT_FALSE(t.component<Camera_Touch>("Player_HandBasket_0").enabled());
}

}  // namespace
