// The candy shop and the beverage aisle through touches only, on one trip: from the floor
// through the candy shop's door, both packs filled, back on the floor with the candy in the
// cart; then through the drinks' door, both shiny drinks taken from the machine, and back
// with both drinks. On each return the cart's goods and the finished marks are checked.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;

// Plays one trip in a single world: the driver that taps and the harness that runs the clock and
// counts sounds are built together in one struct. The test first makes sure that both departments
// are listed, then repeats one round for each: walk and enter, check the department list, play,
// wait for the floor, check cart and marks. The trip controller carries goods and finished marks
// from the first round to the second, so the order matters: the drinks are expected behind the
// candy bag at index 0.
constexpr const char* floor_scene = "Cart_Selection+MainLevel";
constexpr const char* candy_door = "Candy cabin";
constexpr const char* drinks_door = "Beverages_Lvl";

// Both departments on this trip's list, whatever the seed drew: swapped in through the trip
// controller for departments that are not these two.
void put_on_the_list(scr_level_ctrl& trip, std::string_view level) {
    // Stays null when no record carries this level name. The assertion below then leaves the
    // helper before the pointer is used.
    lvlDetails* wanted = nullptr;
    for (lvlDetails& d : trip.lvl_details)
        if (scr_level_ctrl::level_name_of(d) == level) wanted = &d;
    ASSERT_NE(wanted, nullptr) << level;
    if (wanted->active) return;
    // One other active department is switched off for the one switched on, so the number listed
    // stays the same. Both doors are passed over, otherwise the second call could take away what
    // the first one added.
    for (lvlDetails& d : trip.lvl_details) {
        const std::string_view name = scr_level_ctrl::level_name_of(d);
        if (d.active && name != candy_door && name != drinks_door) {
            d.active = false;
            break;
        }
    }
    wanted->active = true;
}

// The driver is constructed from the harness, and members are initialised in the order they are
// declared, so h has to stay above store.
struct Trip {
    testing_support::Harness h{5};
    testing_support::StoreDriver store{h};

    // Looked up again on each call, so no reference to the controller is held in this struct
    // across scene changes.
    scr_level_ctrl& trip() { return store.component<scr_level_ctrl>("level_ctrl"); }

    bool enter(const char* door, const char* scene) {
        const float door_x = store.object(door).position().x;
        // At most 16 presses. A cart that never gets near still leads to the tap on the door, and
        // the result of the wait below tells whether it worked.
        for (int i = 0; i < 16; ++i) {
            const float cart_x = store.object("Player_Trolly").position().x;
            // The arrows move the cart by stops 6 units apart, so a door between two stops is at
            // most 3 from the nearer one. For a door at 15, the stops 12 and 18 are both 3 away; a
            // limit below 3 could send the cart back and forth.
            if (std::fabs(cart_x - door_x) < 3.5f) break;
            store.tap(cart_x < door_x ? "Button_R" : "Button_L");
            // The walk has to end before the position is read again, or the next press would be
            // chosen from a cart still moving.
            h.run_seconds(1.5f);
        }
        store.tap(door);
        const bool in = store.run_until(
            "the door leads into the department", [&] { return store.in_scene(scene); }, frames(8));
        h.step(2);
        return in;
    }

    // The department list: the trip's five other departments, ticked when finished.
    void expect_list_of_others(std::string_view own_level) {
        // Counts visible rows only, so a hidden panel shows up as a wrong total at the end and not
        // as a failed lookup.
        int listed = 0;
        for (int row = 0; row < 5; ++row) {
            engine::Object& panel = store.object("panel_" + std::to_string(row));
            if (!panel.active_in_hierarchy()) continue;
            ++listed;
            const engine::Sprite* shown =
                panel.find_child("slot")->get_component<engine::SpriteRenderer>()->sprite;
            const lvlDetails* department = nullptr;
            // A row carries no department name, so it is matched by its picture: the same sprite
            // pointer as an active record's.
            for (const lvlDetails& d : trip().lvl_details)
                if (d.active && d.img == shown) department = &d;
            ASSERT_NE(department, nullptr) << row;
            EXPECT_NE(scr_level_ctrl::level_name_of(*department), own_level);
            auto* check = panel.find_child("check_" + std::to_string(row))
                              ->get_component<engine::SpriteRenderer>();
            EXPECT_EQ(check->enabled(), department->finish) << row;
        }
        // Six departments are listed on a trip, and the one being visited is left out of its own
        // list.
        EXPECT_EQ(listed, 5);
    }

    bool back_on_the_floor() {
        const bool back = store.run_until(
            "the loader takes the child back to the floor",
            [&] { return store.in_scene(floor_scene); }, frames(20));
        h.step(2);
        return back;
    }

    // On the floor: the department records and the menu's grey for the finished ones.
    void expect_finished(const std::vector<std::string_view>& finished) {
        // Checked in both directions: a named level must be finished, and a level not named must
        // not be.
        for (const lvlDetails& d : trip().lvl_details) {
            bool expected = false;
            for (std::string_view level : finished)
                expected |= scr_level_ctrl::level_name_of(d) == level;
            EXPECT_EQ(d.finish, expected) << d.name;
        }
        const engine::Color grey{90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1};
        int greyed = 0;
        // Adds one for each grey picture. This gives only a number, and the records checked above
        // tell which departments it stands for.
        for (int i = 1; i <= 6; ++i) {
            auto* pic = store.object("entry_" + std::to_string(i))
                            .find_child("pic")
                            ->get_component<engine::Image>();
            greyed += pic->color == grey;
        }
        EXPECT_EQ(greyed, static_cast<int>(finished.size())) << "the menu greys what is done";
    }
};

TEST(CandyAndDrinks, BothDepartmentsPlayedByTouchFillTheCartAndAreMarkedDone) {
    Trip t;
    t.h->scenes().load_build_list();
    ASSERT_TRUE(t.h->scenes().load_now(floor_scene));
    t.h.step(2);
    // The arrows come into view only after a cart is picked and the shopping list has gone, and
    // enter needs them to walk.
    t.store.tap("Cart_1");
    t.store.run_until(
        "the shopping list goes away",
        [&] { return t.store.object("Button_R").active_in_hierarchy(); }, frames(8));
    put_on_the_list(t.trip(), candy_door);
    put_on_the_list(t.trip(), drinks_door);

    // ---- the candy shop
    ASSERT_TRUE(t.enter(candy_door, "Level_Candy"));
    t.h.run_seconds(1);
    EXPECT_EQ(t.h.times_played("audio/candy/tap_jar.ogg"), 1) << "the shopkeeper says what to do";
    t.expect_list_of_others(candy_door);
    int open_sets = 0;
    engine::Object* open = nullptr;
    // A set counts as open when its shutter is inactive. The count is asserted to be 1 before the
    // pointer is used, which also rules out null.
    for (int n = 1; n <= 4; ++n) {
        engine::Object& set = t.store.object("set_" + std::to_string(n));
        if (set.find_child("shutter")->active_self()) continue;
        ++open_sets;
        open = &set;
    }
    ASSERT_EQ(open_sets, 1) << "one candy set is open today";
    // Keeps what follows the prefix, so set_3 gives 3. The number later picks the bag picture
    // expected in the cart.
    const std::string open_set = open->name().substr(std::string("set_").size());

    // The left jar is tapped, then the right pack: each pack fills with its own jar's sweets.
    const struct {
        const char* pack;
        int jar;  // the open set's jar on the pack's side: child 1 (left) or 3 (right)
        bool tap_the_jar;
    } fills[] = {{"pack_1", 1, true}, {"pack_2", 3, false}};
    for (const auto& fill : fills) {
        SCOPED_TRACE(fill.pack);
        engine::Object& jar = *open->child(fill.jar);
        ASSERT_TRUE(jar.find_child("hint")->active_self()) << "the open jar says tap me";
        if (fill.tap_the_jar)
            t.store.tap(jar);
        else
            t.store.tap(fill.pack);
        auto* animator = t.store.object(fill.pack).get_component<engine::Animator>();
        ASSERT_TRUE(t.store.run_until(
            "the pack fills", [&] { return animator->is_in_state("done"); }, frames(8)));
        engine::Object& full = *t.store.object(fill.pack).find_child("full");
        EXPECT_TRUE(full.active_self());
        // The jar's name without its prefix is also the last part of the full pack's file name,
        // which ties the picture to the jar and not just to a pack being full.
        const std::string candy = jar.name().substr(std::string("jar_").size());
        EXPECT_EQ(full.get_component<engine::SpriteRenderer>()->sprite,
                  t.h->assets().sprite("art/candy/pack_full_" + candy + ".svg"))
            << "the pack shows the sweets that were poured";
        EXPECT_FALSE(jar.find_child("hint")->active_self());
        EXPECT_TRUE(t.store.object(fill.pack).find_child("check")->active_self())
            << "a check mark, not only a colour";
        // The exact count of two praises and the single cart entry below would not hold if this
        // tap started another filling.
        t.store.tap(fill.pack);  // a filled pack takes no more taps
        t.h.run_seconds(1.5f);   // the child looks for what comes next
    }
    EXPECT_EQ(t.h.times_played("audio/candy/other_jar.ogg"), 1) << "said after the first pack only";
    EXPECT_GE(t.h.times_played("audio/candy/pour.ogg"), 2);
    EXPECT_EQ(t.h.times_played("audio/candy/great.ogg"), 2);
    ASSERT_TRUE(t.back_on_the_floor());
    // Sound counts go on across scene changes, so the department's closing line can still be
    // checked from the floor.
    EXPECT_EQ(t.h.times_played("audio/candy/done.ogg"), 1);
    {
        const std::vector<CartItem>& cart = t.trip().cart_item;
        // Two packs were filled, yet the department adds one good.
        ASSERT_EQ(cart.size(), 1u);
        // The bag of the open set: it holds the sweets that were poured.
        EXPECT_EQ(cart[0].img,
                  t.h->assets().sprite("art/candy/candy_bag_cart_" + open_set + ".svg"));
        EXPECT_FLOAT_EQ(cart[0].size, 0.15f);
        EXPECT_EQ(cart[0].aud, t.h->assets().clip("audio/candy/pour.ogg"));
    }
    t.expect_finished({candy_door});

    // ---- the beverage aisle
    ASSERT_TRUE(t.enter(drinks_door, "Level_Beverages"));
    t.h.run_seconds(1);
    EXPECT_EQ(t.h.times_played("audio/drinks/pick_two.ogg"), 1);
    // The candy shop is now one of the five others, so its row must show the tick, while on the
    // first visit no row had one.
    t.expect_list_of_others(drinks_door);
    std::vector<engine::Object*> shiny;
    for (int n = 1; n <= 8; ++n) {
        engine::Object& drink = *t.store.object("drinks").find_child("drink_" + std::to_string(n));
        if (drink.find_child("glow")->active_self()) shiny.push_back(&drink);
    }
    ASSERT_EQ(shiny.size(), 2u) << "one pair of drinks glows";
    // Pictures are noted while the drinks are on screen, so the cart checks on the floor need not
    // touch objects of the scene left behind.
    std::vector<const engine::Sprite*> taken;
    for (engine::Object* drink : shiny) {
        SCOPED_TRACE(drink->name());
        taken.push_back(drink->get_component<engine::SpriteRenderer>()->sprite);
        t.store.tap(*drink);
        auto* animator = drink->get_component<engine::Animator>();
        ASSERT_TRUE(t.store.run_until(
            "the drink comes out", [&] { return animator->is_in_state("done"); }, frames(8)));
        EXPECT_TRUE(drink->find_child("check")->active_self());
        t.h.run_seconds(1);
    }
    EXPECT_GE(t.h.times_played("audio/drinks/vend.ogg"), 2);
    EXPECT_GE(t.h.times_played("audio/drinks/door.ogg"), 2) << "the flap opens and closes";
    ASSERT_TRUE(t.back_on_the_floor());
    EXPECT_EQ(t.h.times_played("audio/drinks/done.ogg"), 1);
    {
        const std::vector<CartItem>& cart = t.trip().cart_item;
        // The candy bag from the first round plus two drinks.
        ASSERT_EQ(cart.size(), 3u);
        // The second drink taken stands before the first: taken[1] is at index 1 and taken[0] at
        // index 2, with the candy still at 0.
        EXPECT_EQ(cart[1].img, taken[1]) << "the latest drink first";
        EXPECT_EQ(cart[2].img, taken[0]);
        for (std::size_t i = 1; i < 3; ++i) EXPECT_FLOAT_EQ(cart[i].size, 1.5f);
    }
    t.expect_finished({candy_door, drinks_door});
    // Searched once at the end, so a matching line logged in either department or on the floor
    // between them fails the test.
    for (const char* fault : {"candy:", "beverage:", "anim:", "scene:", "department:"})
        EXPECT_FALSE(t.h.logged(fault)) << "the trip logged a fault: " << fault;
}

}  // namespace
