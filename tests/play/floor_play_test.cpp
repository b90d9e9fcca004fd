// A child's first minutes on the store floor, through touches only: pick a cart, wait for
// the shopping list to go, walk with the arrows and by dragging, tap a door that is not on
// the list, then one that is, and enter that department.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"

namespace {

constexpr std::uint32_t seed = 7;  // lists the toys department and leaves others off

class Child {
  public:
    Child() : h_(seed) {
        h_->scenes().load_build_list();
        EXPECT_TRUE(h_->scenes().load_now("Cart_Selection+MainLevel"));
        h_.step();
    }
    testing_support::Harness& h() { return h_; }

    engine::Object& get(std::string_view name) { return *h_->find_any(name); }
    float cart_x() { return get("Player_Trolly").position().x; }

    engine::Vec2 button(std::string_view name) {
        engine::Rect r = get(name).get_component<engine::UiRect>()->screen_rect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    engine::Vec2 on_screen(engine::Vec3 world) {
        return engine::Camera::main(h_.world())->world_to_screen({world.x, world.y});
    }
    void tap(engine::Vec2 screen) {
        h_.tap_screen(screen);
        h_.step(2);
    }
    // Lets the walk end and the camera settle over the cart.
    void settle() { h_.run_seconds(1.5f); }
    void drag(float dx) {
        const engine::Vec2 start = on_screen({cart_x(), 2, 0});
        h_.touch_begin(start);
        h_.step();
        h_.touch_move({start.x + dx, start.y});
        h_.step();
        h_.touch_end({start.x + dx, start.y});
        h_.step();
    }
    // Presses the arrows until the cart stands within a few units of x.
    void walk_near(float x) {
        for (int i = 0; i < 10 && std::fabs(cart_x() - x) > 3.5f; ++i) {
            tap(button(cart_x() < x ? "Button_R" : "Button_L"));
            settle();
        }
    }
    // Level names of the trip's departments, listed or not.
    std::string department(bool listed, std::string_view preferred = {}) {
        const scr_level_ctrl* trip = scr_level_ctrl::find(h_.world());
        std::string found;
        for (const lvlDetails& d : trip->lvl_details) {
            std::string level(scr_level_ctrl::level_name_of(d));
            if (d.active != listed) continue;
            if (level == preferred) return level;
            if (found.empty()) found = level;
        }
        return found;
    }

  private:
    testing_support::Harness h_;
};

TEST(FloorPlay, PickWalkTapAndEnterADepartment) {
    Child c;
    ASSERT_EQ(c.department(true, "Level--6---TOYS100"), "Level--6---TOYS100")
        << "seed no longer lists the toys";

    c.tap(c.button("Cart_1"));
    ASSERT_TRUE(c.get("Player_Trolly").active_in_hierarchy());
    EXPECT_FALSE(c.get("Front_Player").active_in_hierarchy());
    EXPECT_FALSE(c.get("Button_R").active_in_hierarchy());
    c.h().run_seconds(6);
    ASSERT_TRUE(c.get("Button_R").active_in_hierarchy()) << "the shopping list did not go away";
    EXPECT_GT(c.h().times_played("audio/floor/tablet.ogg"), 0);

    // Arrows: two stops right, one back.
    c.tap(c.button("Button_R"));
    c.settle();
    EXPECT_EQ(c.cart_x(), 6);
    c.tap(c.button("Button_R"));
    c.settle();
    EXPECT_EQ(c.cart_x(), 12);
    c.tap(c.button("Button_L"));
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
    c.walk_near(c.get(other).position().x);
    const float before = c.cart_x();
    c.tap(c.on_screen(c.get(other).position()));
    c.h().run_seconds(1);
    EXPECT_EQ(c.h().times_played("audio/floor/wrong.ogg"), 1);
    EXPECT_EQ(c.cart_x(), before);
    EXPECT_EQ(c.h()->scenes().active_scene_name(), "Cart_Selection+MainLevel");

    // The toys door: the cart walks to it, the keys are kept and the toys scene loads.
    c.walk_near(c.get("Level--6---TOYS100").position().x);
    const engine::Vec3 door = c.get("Level--6---TOYS100").position();
    const int door_sounds = c.h().times_played("audio/floor/door_open.ogg");  // the entrance's too
    c.tap(c.on_screen(door));
    engine::Object& cart = c.get("Player_Trolly");
    for (int i = 0; i < 120 && c.h()->settings().get_string("player_x").empty(); ++i) c.h().step();
    EXPECT_EQ(cart.position().x, engine::round_half_even(door.x));
    EXPECT_EQ(c.h()->settings().get_string("cart_name"), "Player_Trolly");
    EXPECT_EQ(c.h()->settings().get_string("player_x"),
              std::to_string(engine::round_half_even(door.x)));
    const std::string facing = c.h()->settings().get_string("player_scale");
    EXPECT_TRUE(facing == "1" || facing == "-1") << facing;
    EXPECT_EQ(c.h().times_played("audio/floor/door_open.ogg"), door_sounds + 1);
    for (int i = 0; i < 240 && c.h()->scenes().active_scene_name() != "Level_Toys"; ++i)
        c.h().step();
    EXPECT_EQ(c.h()->scenes().active_scene_name(), "Level_Toys");
    EXPECT_EQ(c.h()->settings().get_string("cart_name"), "Player_Trolly");
}

}  // namespace
