// Coming back to the floor: the cart restored where it stood, the menu list's order and
// grey marks, the goods in the cart, the billing walk and the gift door.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/float_text.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/floor/Camera_Touch.h"
#include "game/floor/Door_Sound.h"
#include "game/floor/scr_char_movement.h"
#include "game/floor/scr_gotoBilling.h"
#include "game/floor/scr_gotoGift.h"
#include "game/floor/scr_idelHai.h"
#include "game/floor/scr_level_select.h"
#include "game/floor/scr_menu_list.h"
#include "game/floor/scr_tab.h"
#include "tests/game/floor/floor_fixture.h"

namespace {

using floor_test::Floor;

TEST(Return, PutsTheCartBackAndSkipsTheEntrance) {
    Floor f;
    f.load();
    // Stands for a visit with the first hand basket, left at 24 and facing left. The trolley must
    // stay hidden, because the stored name decides which cart is shown.
    f.come_back("Player_HandBasket_0", "24", "-1");
    engine::Object& basket = f.object("Player_HandBasket_0");
    EXPECT_TRUE(basket.active_self());
    EXPECT_FALSE(f.object("Player_Trolly").active_self());
    EXPECT_EQ(basket.position().x, 24);
    EXPECT_EQ(basket.transform.scale.x, -1);
    EXPECT_TRUE(f.object("Button_R").active_self());
    EXPECT_TRUE(f.object("Button_L").active_self());
    EXPECT_FALSE(f.object("Front_Player").active_self());
    EXPECT_FALSE(f.component<engine::Image>("Cart_1").enabled());
    EXPECT_FALSE(f.component<engine::Image>("Cart_2").enabled());
    // The entrance doors lose their animator and their sound on a return, so the opening scene
    // does not play a second time.
    EXPECT_FALSE(f.component<engine::Animator>("DoorA").enabled());
    EXPECT_FALSE(f.component<Door_Sound>("DoorB").enabled());
    EXPECT_TRUE(f.object("menu_list").active_self());
    // Gives the tablet and the door bell of the entrance time to start if they were going to; both
    // must still be silent afterwards, and the camera must have settled on the cart.
    f.h().run_seconds(3);
    EXPECT_EQ(f.object("tab").transform.scale.x, 0);
    EXPECT_EQ(f.h().times_played("audio/floor/tablet.ogg"), 0);
    EXPECT_EQ(f.h().times_played("audio/floor/door_bell.ogg"), 0);
    EXPECT_NEAR(f.object("Main Camera").position().x, 24, 0.01f);
}

TEST(Entrance, DoorsSoundOnANewTripAndStayQuietOnAReturn) {
    // The field has to be registered under exactly this name to be found by name.
    ASSERT_NE(Door_Sound::static_class_info().find_field("DoorSound"), nullptr);
    Floor f;
    f.load();
    // Loading a new trip may already have played this clip, so the test compares counts before and
    // after the call instead of expecting a fixed number.
    const int before = f.h().times_played("audio/floor/door_open.ogg");
    EXPECT_TRUE(game::call_behaviour(&f.object("DoorA"), "Door_Sound", "openDoor"));
    EXPECT_EQ(f.h().times_played("audio/floor/door_open.ogg"), before + 1);
    f.come_back("Player_Trolly", "12", "1");
    const int after = f.h().times_played("audio/floor/door_open.ogg");
    // The call still reaches the method on a return and gives true, so the unchanged count below
    // comes from the method keeping quiet and not from a call that missed.
    EXPECT_TRUE(game::call_behaviour(&f.object("DoorA"), "Door_Sound", "openDoor"));
    EXPECT_EQ(f.h().times_played("audio/floor/door_open.ogg"), after);
}

TEST(Return, UnusableStoredPlacesStillGiveACartAtASensibleStop) {
    struct Case {
        const char* cart;
        const char* x;  // "" : key missing
        const char* scale;
        const char* shown;
        float at, facing;
    };
    // An unknown cart, or an object such as Front_Player that is no cart, gives the trolley. A
    // missing or unreadable x gives 0, and an x outside the floor is held to its ends: 1000
    // becomes 48 and -30 becomes 0. Of the scale only the sign counts: "-0.5" faces -1, while "0",
    // "left" and a missing key face 1.
    const Case cases[] = {
        {"Shopping_Cart_9", "24", "-1", "Player_Trolly", 24, -1},
        {"Front_Player", "12", "1", "Player_Trolly", 12, 1},
        {"Player_HandBasket_0", "", "", "Player_HandBasket_0", 0, 1},
        {"Player_Trolly", "twelve", "left", "Player_Trolly", 0, 1},
        {"Player_Trolly", "1000", "0", "Player_Trolly", 48, 1},
        {"Player_Trolly", "-30", "-0.5", "Player_Trolly", 0, -1},
    };
    for (const Case& c : cases) {
        Floor f;
        f.load();
        // come_back() skips an empty x or scale and does not clear the key, so both are removed
        // here to make "missing" really missing.
        f.w().settings().delete_key("player_x");
        f.w().settings().delete_key("player_scale");
        f.come_back(c.cart, c.x, c.scale);
        engine::Object& cart = f.object(c.shown);
        EXPECT_TRUE(cart.active_self()) << c.cart;
        EXPECT_EQ(cart.position().x, c.at) << c.cart << " " << c.x;
        EXPECT_EQ(cart.transform.scale.x, c.facing) << c.scale;
        // The key is put right as well, so a later visit reads the name of the cart that is
        // actually shown.
        EXPECT_EQ(f.w().settings().get_string("cart_name"), c.shown);
        // The trip goes on: the arrows walk the restored cart.
        auto& walker = f.component<scr_char_movement>(c.shown);
        // A cart at 0 stands at the left end and can only walk right. The others go left, which
        // also works for the one held at 48. A goal of 0 or more shows that the walk has started.
        c.at > 0 ? walker.btn_left() : walker.btn_right();
        EXPECT_GE(f.component<scr_char_movement>(c.shown).x_pos, 0) << c.cart;
    }
}

TEST(MenuList, UnfinishedFirstFinishedGreyAndTheTripListReordered) {
    Floor f;
    f.load();
    std::vector<std::string> listed = f.listed(false);
    ASSERT_EQ(listed.size(), 6u);
    // Finishing every second department mixes the two groups, so the list has to be reordered on
    // the next visit.
    for (int i : {0, 2, 4}) f.finish(listed[static_cast<std::size_t>(i)]);
    f.come_back("Player_Trolly", "12", "1");

    // Both groups keep their own order: 1, 3, 5 are still to do and come first, then the finished
    // 0, 2, 4.
    const std::vector<std::string> order = {listed[1], listed[3], listed[5],
                                            listed[0], listed[2], listed[4]};
    std::vector<std::string> now;
    for (const lvlDetails& d : f.trip().lvl_details)
        if (d.active) now.emplace_back(scr_level_ctrl::level_name_of(d));
    EXPECT_EQ(now, order);
    int active = 0;
    // Reordering moves records about but must neither drop one from the list nor add one, so six
    // are still active.
    for (const lvlDetails& d : f.trip().lvl_details) active += d.active;
    EXPECT_EQ(active, 6);

    for (int i = 0; i < 6; ++i) {
        engine::Object& entry = f.object("entry_" + std::to_string(i + 1));
        auto* pic = entry.find_child("pic")->get_component<engine::Image>();
        // The record is looked up by level name, so the picture is checked against the department
        // itself and not against its place in the trip's list.
        const lvlDetails* record = nullptr;
        for (const lvlDetails& d : f.trip().lvl_details)
            if (scr_level_ctrl::level_name_of(d) == order[static_cast<std::size_t>(i)]) record = &d;
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(pic->sprite, record->img) << i;
        // The first three entries keep the default colour and the last three are grey, on the
        // picture as well as on the entry behind it.
        const engine::Color expected = i < 3 ? engine::Color{} : scr_menu_list::finished_grey;
        EXPECT_EQ(pic->color, expected) << i;
        EXPECT_EQ(entry.get_component<engine::Image>()->color, expected) << i;
    }
}

TEST(MenuList, AnEntryWalksToItsDepartmentsDoor) {
    Floor f;
    f.load();
    f.come_back("Player_Trolly", "0", "1");
    const std::string first = f.listed(false).front();
    f.tap("entry_1");
    // The menu entry starts the same walk as the door: its goal is the door's x rounded half to
    // even, and one press sounds.
    EXPECT_EQ(f.component<scr_level_select>(first).x_pos,
              engine::round_half_even(f.object(first).position().x));
    EXPECT_EQ(f.h().times_played("audio/floor/btn_press.ogg"), 1);
}

TEST(MenuList, ScrollTabsMoveTheListWhileHeld) {
    Floor f;
    f.load();
    f.come_back("Player_Trolly", "0", "1");
    auto& view = f.component<engine::ScrollView>("menu_list");
    // The list needs more than 100 of room to scroll, otherwise the hold below could be cut short
    // by the end of the list and the speed could not be measured.
    ASSERT_GT(view.max_offset().y, 100);
    const engine::Vec2 down = f.screen_point("btn_scrollDown");
    const engine::Vec2 up = f.screen_point("btn_scrollUp");
    // "up" carries the list up the screen, showing the entries below.
    f.h().touch_begin(up);
    f.h().run_seconds(0.2f);
    const float moved = view.content_offset().y;
    EXPECT_NEAR(moved, 0.2f * scr_menu_list::c_speed * 76.8f, 10);
    f.h().touch_end(up);
    // Two frames let the release arrive before the offset is taken as the resting value; half a
    // second later it must not have moved.
    f.h().step(2);
    const float held = view.content_offset().y;
    f.h().run_seconds(0.5f);
    EXPECT_EQ(view.content_offset().y, held);
    f.h().touch_begin(down);
    // Held for a second against the 0.2 seconds the other way, so the list would run past its top;
    // the offset must stop at exactly 0.
    f.h().run_seconds(1);
    EXPECT_EQ(view.content_offset().y, 0);
}

TEST(CartGoods, NewGoodsFallInWithAPuffAndRestOnTheNextVisit) {
    Floor f;
    f.load();
    const engine::Sprite* ball = f.w().assets().sprite("art/toys/Toys Sprite_10.svg");
    // The good goes into the trip's cart now, but it is the next load of the floor that puts it
    // into a slot and lets it fall.
    ASSERT_TRUE(
        scr_level_ctrl::add_goods_to_cart(f.w(), ball, 0.9f, nullptr, "Level--6---TOYS100"));
    f.come_back("Player_Trolly", "12", "1");
    engine::Object& item = *f.object("Player_Trolly").find_path("body/trolley/slot_1/item");
    EXPECT_EQ(item.get_component<engine::SpriteRenderer>()->sprite, ball);
    EXPECT_EQ(item.transform.scale.x, 0.9f);
    EXPECT_GT(item.transform.position.y, 1);
    // The good is marked as inside as soon as its fall begins, not when it lands. This mark lets
    // the next visit show it at rest.
    EXPECT_TRUE(f.trip().cart_item[0].inside);
    EXPECT_TRUE(f.run_until(
        "the good lands in its slot", [&] { return item.transform.position.y <= 0; },
        testing_support::frames(1)));
    // The last frame of the fall may carry the good a little below its slot, but by less than 0.2.
    EXPECT_GT(item.transform.position.y, -0.2f);
    EXPECT_EQ(f.h().times_played("audio/floor/item_fall.ogg"), 1);
    f.h().step(10);
    EXPECT_LE(item.transform.position.y, 0);

    ASSERT_TRUE(
        scr_level_ctrl::add_goods_to_cart(f.w(), ball, 1.2f, nullptr, "Level--6---TOYS100"));
    f.come_back("Player_Trolly", "12", "1");
    // Both items are looked up again because come_back() loads the floor afresh, so the reference
    // taken on the visit before must not be used any more.
    engine::Object& rested = *f.object("Player_Trolly").find_path("body/trolley/slot_1/item");
    engine::Object& fresh = *f.object("Player_Trolly").find_path("body/trolley/slot_2/item");
    EXPECT_EQ(rested.transform.position.y, 0);
    EXPECT_GT(fresh.transform.position.y, 1);
    EXPECT_EQ(fresh.transform.scale.x, 1.2f);
    f.h().run_seconds(1);
    // One fall on each visit makes two in all: the good already at rest in slot_1 adds no third
    // sound.
    EXPECT_EQ(f.h().times_played("audio/floor/item_fall.ogg"), 2);
}

// A trip with the given number of departments finished, and the floor loaded again with the cart
// at 30. The marks are set before that load, so the returning floor sees them from its first
// frame.
struct Checkout : Floor {
    explicit Checkout(int finished) {
        load();
        // The names are copied before the first finish() call. listed(false) leaves out finished
        // departments, so asking again inside the loop would shift the indices and skip some.
        std::vector<std::string> listed = listed_names();
        for (int i = 0; i < finished; ++i) finish(listed[static_cast<std::size_t>(i)]);
        come_back("Player_Trolly", "30", "1");
    }
    std::vector<std::string> listed_names() {
        std::vector<std::string> out = listed(false);
        return out;
    }
};

TEST(Billing, FiveOfSixFinishedChangesNothing) {
    Checkout c(5);
    // Well past the six seconds or so after which a complete list sends the cart to the till, so a
    // walk started by mistake would show.
    c.h().run_seconds(10);
    EXPECT_EQ(c.cart_x(), 30);
    EXPECT_EQ(c.object("tab").transform.scale.x, 0);
    EXPECT_TRUE(c.object("Button_R").active_self());
}

TEST(Billing, TheWholeListWalksToTheTillAndAFailedLoadGivesTheFloorBack) {
    Checkout c(6);
    auto& till = c.component<scr_gotoBilling>("bill cabin");
    // The till is busy from the first frame of the visit, long before the cart moves, and the
    // cart's idle behaviour is off for that time.
    EXPECT_TRUE(till.busy());
    EXPECT_FALSE(c.component<scr_idelHai>("Player_Trolly").enabled());
    // The tablet opens about one second into the visit: still closed at 0.95, growing at 1.05.
    c.h().run_seconds(0.95f);
    EXPECT_EQ(c.object("tab").transform.scale.x, 0);
    c.h().run_seconds(0.1f);
    EXPECT_EQ(c.component<scr_tab>("tab").stage, "scale_up");
    EXPECT_TRUE(c.component<scr_tab>("tab").finish);
    // The walk starts about six seconds into the visit: at 5.85 the cart still stands at 30 with
    // no goal, and at 6.05 x_pos is 0, the place of the checkout door.
    c.h().run_seconds(4.8f);
    EXPECT_EQ(c.cart_x(), 30);
    EXPECT_EQ(till.x_pos, -1);
    c.h().run_seconds(0.2f);
    EXPECT_EQ(till.x_pos, 0);
    EXPECT_FALSE(c.object("Button_R").active_self());
    EXPECT_FALSE(c.component<Camera_Touch>("Player_Trolly").enabled());
    EXPECT_EQ(c.h().times_played("audio/floor/tablet.ogg"), 0);
    // 30 units at 15 a second.
    ASSERT_TRUE(c.run_until(
        "the cart reaches the checkout door", [&] { return c.cart_x() == 0; },
        testing_support::frames(2.1f)));
    EXPECT_EQ(c.object("Player_Trolly").transform.scale.x, -1);
    // The cart's place and facing are stored once it has arrived, so a later return would put it
    // at the checkout door, facing left.
    c.h().step(2);
    EXPECT_EQ(c.w().settings().get_string("player_x"), "0");
    EXPECT_EQ(c.w().settings().get_string("player_scale"), "-1");
    c.h().run_seconds(0.9f);
    EXPECT_FALSE(c.object("loader_bill cabin").active_self());
    // A checkout that cannot be loaded: its loader tries index 12, says so and closes, and
    // the child gets the floor back.
    std::vector<std::string> builds = c.w().scenes().build_list();
    // Replaced only now, about 0.9 seconds after the arrival and just before the loader opens, so
    // the walk has run with the real build list and only the load itself fails.
    builds[12] = "Checkout_Not_Built";
    c.w().scenes().set_build_list(builds);
    c.h().run_seconds(0.15f);
    EXPECT_TRUE(c.h().logged("Checkout_Not_Built"));
    // A few frames for the failed load to be noticed and undone: the loader closes, the till is no
    // longer busy, and the arrow and the idle behaviour are back.
    c.h().step(3);
    EXPECT_FALSE(c.object("loader_bill cabin").active_self());
    EXPECT_FALSE(till.busy());
    EXPECT_TRUE(c.object("Button_R").active_self());
    EXPECT_TRUE(c.component<scr_idelHai>("Player_Trolly").enabled());
}

TEST(GiftDoor, StoresWhereTheCartIsEvenMidWalk) {
    Floor f;
    f.load();
    f.come_back("Player_Trolly", "12", "1");
    f.component<scr_char_movement>("Player_Trolly").btn_right();
    f.h().step(20);
    const float x = f.cart_x();
    // The bounds make sure that the cart has left 12 and is still short of 18, so the x stored
    // below is one from the middle of a walk.
    ASSERT_GT(x, 12);
    ASSERT_LT(x, 18);
    f.component<scr_gotoGift>("gift_door").fn_gotoGift();
    EXPECT_EQ(f.w().settings().get_string("player_x"), engine::float_to_text(x));
    EXPECT_EQ(f.w().settings().get_string("player_scale"), "1");
    EXPECT_EQ(f.h().times_played("audio/floor/btn_press.ogg"), 1);
    // The tap stores the keys and plays the sound at once, but the new scene is active only after
    // the next frame.
    f.h().step();
    EXPECT_EQ(f.w().scenes().active_scene_name(), "Reward_Collection");

    // Empty texts leave the stored x and scale alone, so the cart returns to what the gift door
    // wrote. The comparison is exact: the x must survive being turned into text and back without
    // loss.
    f.come_back("Player_Trolly", "", "");
    EXPECT_EQ(f.cart_x(), x);
}

TEST(GiftDoor, WithNoCartStoresNothing) {
    Floor f;
    f.load();
    // No cart has been picked on this floor, so there is no place to remember. A stored cart name
    // would make the next visit look like a return.
    f.component<scr_gotoGift>("gift_door").fn_gotoGift();
    EXPECT_FALSE(f.w().settings().has_key("cart_name"));
    EXPECT_FALSE(f.w().settings().has_key("player_x"));
}

}  // namespace
