// What quick small fingers do in the ice-cream parlour and at the drinks machine: a double
// tap on the parlour's options, and taps on every drink the machine shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/department_visit.h"
#include "tests/support/harness.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;

// The harness is declared before the store because members are built in declaration order and the
// store is constructed from h. Swapping the two would hand the store a harness that does not exist
// yet.
struct Visit {
    testing_support::Harness h{3};
    testing_support::StoreDriver store{h};

    Visit(const char* door, const char* scene) {
        // EXPECT, because the ASSERT macros return from the function they stand in and a
        // constructor does not allow that. A failed entry is recorded and the test body still
        // runs.
        EXPECT_TRUE(testing_support::enter_department(store, door, scene));
        h.step(2);
    }
};

TEST(IceCreamTaps, ADoubleTapOrAFlurryOfTapsChoosesOneStepAtATime) {
    Visit v("ice cream cabinet", "Level_IceCream");
    testing_support::StoreDriver& store = v.store;
    // Counts how many of the four step objects are switched on, each adding 0 or 1, so a result of
    // 2 means two steps have been chosen.
    auto chosen = [&] {
        int n = 0;
        for (const char* step : {"base", "flavour", "syrup", "topping"})
            n += store.object(step).active_self();
        return n;
    };
    v.h.run_seconds(0.6f);
    // The point is worked out once and kept, so the later taps land on the same spot of the screen
    // whatever row stands there by then.
    const engine::Vec2 finger = store.screen_point("option_1");
    store.tap_at(finger);
    EXPECT_EQ(chosen(), 1) << "the cone";
    // A tap takes 2 frames itself, so these 8 make the 10 frames between the two taps.
    v.h.step(8);
    store.tap_at(finger);  // the second tap of a double tap, 10 frames after the first
    EXPECT_EQ(chosen(), 1) << "the flavour row, just come in, takes no tap yet";
    for (int i = 0; i < 12; ++i) store.tap_at(finger);  // a tap every 2 frames
    EXPECT_LE(chosen(), 2) << "a flurry of taps makes no whole ice cream";
    v.h.run_seconds(0.6f);
    // The flurry may have chosen one more step or none, so the count is read here instead of
    // assumed. With all four steps chosen there would be nothing left for the last tap to add.
    const int before = chosen();
    ASSERT_LT(before, 4);
    store.tap_at(store.screen_point("option_0"));
    EXPECT_EQ(chosen(), before + 1) << "a row in place takes the next tap";
}

TEST(DrinkTaps, EveryDrinkInTheMachineCanBeTakenUntilTheOrderIsFull) {
    Visit v("Beverages_Lvl", "Level_Beverages");
    testing_support::StoreDriver& store = v.store;
    std::vector<engine::Object*> drinks;
    for (const auto& child : store.object("drinks").children())
        if (child->get_component<engine::SpriteRenderer>()) drinks.push_back(child.get());
    ASSERT_EQ(drinks.size(), 8u) << "every drink the machine shows";
    // Two drinks the draw did not light up: any drink that looks like one can be taken.
    std::vector<engine::Object*> taken;
    for (engine::Object* d : drinks) {
        EXPECT_TRUE(d->active_in_hierarchy()) << d->name();
        EXPECT_TRUE(d->get_component<engine::Collider2D>()->enabled()) << d->name();
        // The loop does not stop at two, so all eight drinks have their visibility and collider
        // checked. The size test only limits how many are kept for tapping.
        if (taken.size() < 2 && !d->find_child("glow")->active_self()) taken.push_back(d);
    }
    ASSERT_EQ(taken.size(), 2u);
    for (engine::Object* d : taken) {
        SCOPED_TRACE(d->name());
        auto* animator = d->get_component<engine::Animator>();
        store.tap(*d);
        EXPECT_TRUE(animator->is_in_state("loosening")) << "the drink wiggles loose at once";
        // Together the two waits pin the change of state: still loosening after 1.8 seconds,
        // falling by 2.1.
        v.h.run_seconds(1.8f);
        EXPECT_TRUE(animator->is_in_state("loosening"));
        v.h.run_seconds(0.3f);
        EXPECT_TRUE(animator->is_in_state("vend")) << "then it falls to the dispenser";
        ASSERT_TRUE(store.run_until(
            "the drink comes out", [&] { return animator->is_in_state("done"); }, frames(4)));
        EXPECT_TRUE(d->find_child("check")->active_self());
    }
    engine::Object* left = nullptr;
    // Six of the eight drinks remain, and left ends up as the last of them.
    for (engine::Object* d : drinks) {
        if (d == taken[0] || d == taken[1]) continue;
        SCOPED_TRACE(d->name());
        EXPECT_FALSE(d->get_component<engine::Collider2D>()->enabled())
            << "a drink left once the order is full takes no tap";
        EXPECT_LT(d->get_component<engine::SpriteRenderer>()->color.r, 1.0f) << "and looks dim";
        left = d;
    }
    // The pictures are read while the machine's scene is still there. After the loader only these
    // two pointers are compared, and the drink objects are not touched again.
    const engine::Sprite* first = taken[0]->get_component<engine::SpriteRenderer>()->sprite;
    const engine::Sprite* second = taken[1]->get_component<engine::SpriteRenderer>()->sprite;
    store.tap(*left);
    EXPECT_TRUE(left->get_component<engine::Animator>()->is_in_state("waiting"));
    ASSERT_TRUE(store.run_until(
        "the loader takes the child back to the floor",
        [&] { return store.in_scene(testing_support::floor_scene); }, frames(12)));
    v.h.step(2);
    const auto& cart = store.component<scr_level_ctrl>("level_ctrl").cart_item;
    ASSERT_EQ(cart.size(), 2u) << "the two drinks taken, no more";
    EXPECT_EQ(cart[0].img, second) << "the latest first";
    EXPECT_EQ(cart[1].img, first);
    for (const char* fault : {"beverage:", "anim:", "scene:"})
        EXPECT_FALSE(v.h.logged(fault)) << "the visit logged a fault: " << fault;
}

}  // namespace
