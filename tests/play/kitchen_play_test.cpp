// The fast-food kitchen through touches only, once per dish: from the floor through the
// kitchen's door, the dish chosen on the counter, one piece of every ingredient group
// dragged onto the dish in turn, the completion, the loader back, and the packed dish in
// the cart on the floor.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/kitchen/IsTouchAble.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/department_visit.h"
#include "tests/support/harness.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;

using testing_support::floor_scene;
// Used twice: to enter the department, and at the end to find the trip's record of it by level
// name.
constexpr const char* kitchen_door = "food_cabin";

// The key does three jobs: it ends the name of the "choose_" button, names the object that holds
// the ingredient groups, and names the test case. It must therefore be unique and made of letters,
// digits or underscores.
struct Dish {
    const char* key;
    int groups;
    const char* packed;  // the picture that goes into the cart
};
// The test parameters are pointers into this array, so it has to outlive the test registration. A
// dish added here runs only once its address is also in the instantiation list below.
const Dish dishes[] = {{"sandwich", 7, "art/kitchen/dish_sandwich.svg"},
                       {"hotdog", 2, "art/kitchen/dish_hotdog.svg"},
                       {"pizza", 6, "art/kitchen/dish_pizza.svg"}};

class KitchenVisit : public ::testing::TestWithParam<const Dish*> {};

TEST_P(KitchenVisit, ADishMadeByTouchRidesBackToTheFloorInTheCart) {
    const Dish& dish = *GetParam();
    testing_support::Harness h(3);
    testing_support::StoreDriver store(h);
    ASSERT_TRUE(testing_support::enter_department(store, kitchen_door, "Level_Food"));
    h.step(2);
    EXPECT_EQ(h.times_played("audio/kitchen/choose_dish.ogg"), 1) << "the choice is spoken";
    // The list shows the trip's five other departments, each with its picture.
    for (int row = 0; row < 5; ++row) {
        engine::Object& panel = store.object("panel_" + std::to_string(row));
        engine::Object* slot = panel.find_child("slot");
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(panel.active_in_hierarchy()) << row;
        EXPECT_NE(slot->get_component<engine::SpriteRenderer>()->sprite, nullptr) << row;
    }

    store.tap(std::string("choose_") + dish.key);
    h.step(2);
    // Looks at the object's own flag, so a hidden parent alone would not satisfy it.
    EXPECT_FALSE(store.object("choice").active_self());
    engine::Object* base = store.object(dish.key).find_child("base");
    ASSERT_NE(base, nullptr);
    for (int g = 0; g < dish.groups; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        engine::Object* group = nullptr;
        // The group's full name has an unknown tail, so only its start is compared. The underscore
        // after the number keeps group 1 from matching a name such as "group_10_".
        for (const auto& child : store.object(dish.key).children())
            if (child->name().rfind("group_" + std::to_string(g) + "_", 0) == 0)
                group = child.get();
        ASSERT_NE(group, nullptr);
        // The groups are worked through in order: a piece is dragged only after its own group
        // reports playSeq, so the drop is not tried before the group's turn.
        ASSERT_TRUE(store.run_until(
            "the group's turn",
            [&] {
                auto* it = group->get_component<IsTouchAble>();
                return it && it->playSeq;
            },
            frames(2)));
        engine::Object* piece = group->find_child("piece_0");
        ASSERT_NE(piece, nullptr);
        store.drag(*piece, *base);
        h.step();
        // The lookup goes through the group, so null means the piece is no longer under it.
        EXPECT_EQ(group->find_child("piece_0"), nullptr) << "the dropped piece went onto the dish";
    }
    // A lower bound, because the sound may also play for other reasons: a sandwich needs at least
    // 7, a hotdog at least 2.
    EXPECT_GE(h.times_played("audio/kitchen/place.ogg"), dish.groups);
    // The controller is looked up anew on each poll, and the cart is seen to fill before the wait
    // for the scene change begins.
    ASSERT_TRUE(store.run_until(
        "the completion puts the dish into the cart",
        [&] { return !store.component<scr_level_ctrl>("level_ctrl").cart_item.empty(); },
        frames(12)));
    ASSERT_TRUE(store.run_until(
        "the loader takes the child back to the floor", [&] { return store.in_scene(floor_scene); },
        frames(15)));
    h.step(2);

    scr_level_ctrl& trip = store.component<scr_level_ctrl>("level_ctrl");
    ASSERT_EQ(trip.cart_item.size(), 1u);
    EXPECT_EQ(trip.cart_item[0].img, h->assets().sprite(dish.packed));
    EXPECT_EQ(trip.cart_item[0].size, 1.0f);
    // Reads as "if this is the kitchen's record, it is finished"; records of other departments
    // pass whatever their state.
    for (const lvlDetails& d : trip.lvl_details)
        EXPECT_TRUE(scr_level_ctrl::level_name_of(d) != kitchen_door || d.finish);
    // Gathers over the cart's renderers, since the dish may sit in any slot named "item".
    bool in_cart = false;
    for (auto* r :
         store.object("Player_Trolly").get_components_in_children<engine::SpriteRenderer>())
        in_cart |= r->object().name() == "item" && r->sprite == h->assets().sprite(dish.packed);
    EXPECT_TRUE(in_cart) << "the floor's cart shows the dish";
    for (const char* fault : {"kitchen:", "anim:", "scene:"})
        EXPECT_FALSE(h.logged(fault)) << "the visit logged a fault: " << fault;
}

// The key becomes the last part of the test name, so a failure tells which dish broke.
INSTANTIATE_TEST_SUITE_P(Dishes, KitchenVisit,
                         ::testing::Values(&dishes[0], &dishes[1], &dishes[2]),
                         [](const auto& info) { return std::string(info.param->key); });

}  // namespace
