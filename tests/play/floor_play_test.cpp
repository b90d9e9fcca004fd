// A child's first minutes on the store floor, through touches only: pick a cart, wait for
// the shopping list to go, walk with the arrows and by dragging, tap a door that is not on
// the list, then one that is, and enter that department.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/image.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/store_driver.h"

namespace {

constexpr std::uint32_t seed = 7;  // lists the toys department and leaves others off

class Child : public testing_support::StoreDriver {
  public:
    Child() : StoreDriver(seed) {
        EXPECT_TRUE(world().scenes().load_now("Cart_Selection+MainLevel"));
        harness().step();
    }
    testing_support::Harness& h() { return harness(); }

    float cart_x() { return object("Player_Trolly").position().x; }

    // Lets the walk end and the camera settle over the cart.
    void settle() { harness().run_seconds(1.5f); }
    // A finger laid on the cart's aisle and pulled sideways by `dx` pixels in one frame.
    void drag(float dx) {
        const engine::Vec2 start = screen_of_world({cart_x(), 2});
        drag_between(start, {start.x + dx, start.y}, 1);
    }
    // Presses the arrows until the cart stands within a few units of x.
    void walk_near(float x) {
        for (int i = 0; i < 10 && std::fabs(cart_x() - x) > 3.5f; ++i) {
            tap(cart_x() < x ? "Button_R" : "Button_L");
            settle();
        }
    }
    // Level names of the trip's departments, listed or not.
    std::string department(bool listed, std::string_view preferred = {}) {
        const scr_level_ctrl* trip = scr_level_ctrl::find(world());
        std::string found;
        for (const lvlDetails& d : trip->lvl_details) {
            std::string level(scr_level_ctrl::level_name_of(d));
            if (d.active != listed) continue;
            if (level == preferred) return level;
            if (found.empty()) found = level;
        }
        return found;
    }
};

TEST(FloorPlay, PickWalkTapAndEnterADepartment) {
    Child c;
    ASSERT_EQ(c.department(true, "Level--6---TOYS100"), "Level--6---TOYS100")
        << "seed no longer lists the toys";

    c.tap("Cart_1");
    ASSERT_TRUE(c.object("Player_Trolly").active_in_hierarchy());
    EXPECT_FALSE(c.object("Front_Player").active_in_hierarchy());
    EXPECT_FALSE(c.object("Button_R").active_in_hierarchy());
    c.h().run_seconds(6);
    ASSERT_TRUE(c.object("Button_R").active_in_hierarchy()) << "the shopping list did not go away";
    EXPECT_GT(c.h().times_played("audio/floor/tablet.ogg"), 0);

    // Arrows: two stops right, one back.
    c.tap("Button_R");
    c.settle();
    EXPECT_EQ(c.cart_x(), 6);
    c.tap("Button_R");
    c.settle();
    EXPECT_EQ(c.cart_x(), 12);
    c.tap("Button_L");
    c.settle();
    EXPECT_EQ(c.cart_x(), 6);

    // Drags pull the floor: a finger moving left walks the cart right, and back.
    c.drag(-40);
    c.settle();
    EXPECT_EQ(c.cart_x(), 12);
    c.drag(40);
    c.settle();
    EXPECT_EQ(c.cart_x(), 6);

    // A door that is not on today's list only says no.
    const std::string other = c.department(false);
    ASSERT_FALSE(other.empty());
    c.walk_near(c.object(other).position().x);
    const float before = c.cart_x();
    c.tap(other);
    c.h().run_seconds(1);
    EXPECT_EQ(c.h().times_played("audio/floor/wrong.ogg"), 1);
    EXPECT_EQ(c.cart_x(), before);
    EXPECT_EQ(c.h()->scenes().active_scene_name(), "Cart_Selection+MainLevel");

    // The toys door: the cart walks to it, the keys are kept and the toys scene loads.
    c.walk_near(c.object("Level--6---TOYS100").position().x);
    const engine::Vec3 door = c.object("Level--6---TOYS100").position();
    const int door_sounds = c.h().times_played("audio/floor/door_open.ogg");  // the entrance's too
    c.tap("Level--6---TOYS100");
    engine::Object& cart = c.object("Player_Trolly");
    c.run_until(
        "the walk to the door stores where the cart stands",
        [&] { return !c.h()->settings().get_string("player_x").empty(); }, 120);
    EXPECT_EQ(cart.position().x, engine::round_half_even(door.x));
    EXPECT_EQ(c.h()->settings().get_string("cart_name"), "Player_Trolly");
    EXPECT_EQ(c.h()->settings().get_string("player_x"),
              std::to_string(engine::round_half_even(door.x)));
    const std::string facing = c.h()->settings().get_string("player_scale");
    EXPECT_TRUE(facing == "1" || facing == "-1") << facing;
    EXPECT_EQ(c.h().times_played("audio/floor/door_open.ogg"), door_sounds + 1);
    c.run_until(
        "the toys scene opens", [&] { return c.in_scene("Level_Toys"); }, 240);
    EXPECT_EQ(c.h()->settings().get_string("cart_name"), "Player_Trolly");
}

// The way home is for a grown-up: a child's tap or a short press leaves the trip where it is;
// held for a second and a half, the title opens and the trip is forgotten.
TEST(FloorPlay, TheHomeButtonTakesAGrownUpsHoldBackToTheTitle) {
    Child c;
    c.tap("Cart_1");
    c.h().run_seconds(6);
    const engine::Vec2 home = c.screen_point(c.object("btn_home"));
    auto& ring = c.component<engine::Image>("ring");
    auto press_for = [&](float seconds) {
        c.h().touch_begin(home);
        c.h().run_seconds(seconds);
        c.h().touch_end(home);
        c.h().step(2);
    };
    c.tap("btn_home");
    press_for(0.9f);
    c.h().run_seconds(1);
    EXPECT_EQ(c.h()->scenes().active_scene_name(), "Cart_Selection+MainLevel");
    EXPECT_EQ(ring.fill_amount, 0) << "let go, the ring empties";

    c.h().touch_begin(home);
    c.h().run_seconds(0.75f);
    EXPECT_NEAR(ring.fill_amount, 0.5f, 0.05f) << "the ring shows how long is left";
    ASSERT_TRUE(c.run_until(
        "the title opens", [&] { return c.in_scene("0_PlayGameScene"); }, 60));
    c.h().touch_end(home);
    c.h().step(2);
    EXPECT_EQ(c.h()->settings().get_string("cart_name"), "") << "the trip is forgotten";
}

}  // namespace
