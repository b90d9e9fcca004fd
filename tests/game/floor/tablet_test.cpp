// The shopping-list tablet: when it opens, how long it stays, what it shows and what it
// hands back when it closes; and the silent reopening at the end of the trip.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/floor/Camera_Touch.h"
#include "game/floor/scr_tab.h"
#include "tests/game/floor/floor_fixture.h"

namespace {

using floor_test::Floor;

struct NewTrip : Floor {
    NewTrip() { load(); }
    scr_tab& tab() { return comp<scr_tab>("tab"); }
    float scale() { return get("tab").transform.scale.x; }
    bool drag_on() { return comp<Camera_Touch>("Player_Trolly").enabled(); }
};

TEST(Tablet, WaitsForTheCartThenOpensStaysFiveSecondsAndFliesAway) {
    NewTrip t;
    ASSERT_TRUE(t.tab().enabled());
    t.h().run_seconds(3);
    EXPECT_EQ(t.tab().stage, "scale_up");
    EXPECT_EQ(t.scale(), 0);
    EXPECT_FALSE(t.get("menu_list").active_self());

    t.pick("Cart_1");
    ASSERT_TRUE(t.get("Player_Trolly").active_self());
    EXPECT_FALSE(t.get("Front_Player").active_self());
    EXPECT_TRUE(t.comp<engine::SpriteRenderer>("tab_bg").enabled());
    EXPECT_FALSE(t.drag_on());
    // 2.5 scale units a second: open in about an eighth of a second, the voice restarting on
    // each growing frame.
    ASSERT_TRUE(t.run_until([&] { return t.tab().stage.empty(); }, 0.5f));
    EXPECT_EQ(t.scale(), scr_tab::open_scale);
    const int voice = t.h().times_played("audio/floor/tablet.ogg");
    EXPECT_GE(voice, 6);

    t.h().run_seconds(4.9f);
    EXPECT_EQ(t.tab().stage, "");
    EXPECT_GE(t.scale(), scr_tab::open_scale);
    EXPECT_FALSE(t.get("Button_R").active_self());
    t.h().run_seconds(0.15f);
    EXPECT_EQ(t.tab().stage, "scale_down");

    ASSERT_TRUE(t.run_until([&] { return t.tab().stage.empty(); }, 1));
    EXPECT_EQ(t.get("tab").transform.scale.x, 0);
    EXPECT_EQ(t.get("tab").transform.scale.y, 0);
    EXPECT_TRUE(t.get("Button_R").active_self());
    EXPECT_TRUE(t.get("Button_L").active_self());
    EXPECT_TRUE(t.drag_on());
    EXPECT_TRUE(t.get("menu_list").active_self());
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
    EXPECT_EQ(std::set<const engine::Sprite*>(listed.begin(), listed.end()).size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(t.comp<engine::SpriteRenderer>("place_" + n).sprite, listed[i]) << n;
        EXPECT_EQ(t.get("entry_" + n).find_child("pic")->get_component<engine::Image>()->sprite,
                  listed[i])
            << n;
    }
}

TEST(Tablet, TheCompletedListReopensSilentlyOverTheCameraAndLeavesTheArrowsOff) {
    NewTrip t;
    t.pick("Cart_2");
    t.h().run_seconds(6);
    ASSERT_TRUE(t.get("Button_R").active_self());
    t.get("Player_HandBasket_0").transform.position.x = 30;
    t.h().run_seconds(2);
    const int voice = t.h().times_played("audio/floor/tablet.ogg");

    t.tab().fn_scaleUp();
    EXPECT_TRUE(t.comp<engine::Animator>("tab").get_bool("finish"));
    t.h().run_seconds(1);
    EXPECT_GE(t.scale(), scr_tab::open_scale);
    const engine::Vec3 cam = t.get("Main Camera").position();
    EXPECT_NEAR(t.get("tab").position().x, cam.x, 0.01f);
    EXPECT_TRUE(t.get("tab_done").active_self());
    EXPECT_EQ(t.h().times_played("audio/floor/tablet.ogg"), voice);
    t.h().run_seconds(5.5f);
    EXPECT_EQ(t.scale(), 0);
    EXPECT_FALSE(t.get("Button_R").active_self());
    EXPECT_FALSE(t.get("Button_L").active_self());
    EXPECT_FALSE(t.comp<Camera_Touch>("Player_HandBasket_0").enabled());
}

}  // namespace
