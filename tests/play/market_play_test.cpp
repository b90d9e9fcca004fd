// The vegetable market through touches only: from the floor through the market's door, one
// wrong pick, the two listed kinds dragged into their baskets twice each, the bill machine's
// right buttons pressed and both stickers dragged off, the party, the loader back, and the two
// bags in the cart on the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/market/MasterControl.h"
#include "game/market/SpawnVegList.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/department_visit.h"
#include "tests/support/harness.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;

using testing_support::floor_scene;
constexpr const char* market_door = "Veggis";
// Kinds are numbered from 1, so kind k is kinds[k - 1]. The first row, kinds 1 to 4, goes into
// basket_1 and the second row, 5 to 8, into basket_2.
const char* const kinds[] = {"carrot", "tomato", "eggplant", "broccoli",
                             "potato", "corn",   "onion",    "pepper"};

// Takes a kind from 1 to 8 and does not check it; 5 gives art/market/bag_potato.svg.
std::string bag_picture(int kind) {
    return std::string("art/market/bag_") + kinds[kind - 1] + ".svg";
}

TEST(MarketVisit, TwoKindsPickedWeighedAndStickeredRideBackInTheCart) {
    testing_support::Harness h(5);
    testing_support::StoreDriver store(h);
    ASSERT_TRUE(testing_support::enter_department(store, market_door, "Level_Veg"));
    h.step(2);
    EXPECT_EQ(h.times_played("audio/market/put_in_basket.ogg"), 1) << "the task is spoken";
    // The two listed kinds are static members, read only after the market has been entered, and
    // copied so that the rest of the test works with fixed values.
    const int first = SpawnVegList::item1, second = SpawnVegList::item2;
    // The rest leans on these ranges: they keep the index into kinds valid, decide the basket, and
    // make sure the two kinds differ.
    ASSERT_TRUE(first >= 1 && first <= 4 && second >= 5 && second <= 8);

    // A wrong pick: a kind not on the list stays on its stand and says so.
    const int wrong = first == 1 ? 2 : 1;
    // The wrong kind is 2 when the first listed kind is 1, and otherwise 1. It therefore differs
    // from the first, and from the second too, which is at least 5.
    const std::string wrong_veg = "veg_" + std::to_string(wrong) + "_0";
    const engine::Vec3 wrong_at = store.object(wrong_veg).position();
    store.drag(wrong_veg, "basket_1");
    h.step();
    EXPECT_EQ(h.times_played("audio/market/not_on_list.ogg"), 1);
    EXPECT_EQ(store.object(wrong_veg).position().x, wrong_at.x);

    // A static flag that is set for a while around a pick. Each drag waits for it to clear, the
    // first one included, since the wrong pick came just before.
    auto unblocked = [&] { return !MasterControl::BlockForMoment; };
    for (int kind : {first, second})
        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " take " + std::to_string(n));
            ASSERT_TRUE(store.run_until("the drag block lifts", unblocked, frames(1)));
            const std::string veg = "veg_" + std::to_string(kind) + "_" + std::to_string(n);
            store.drag(veg, kind <= 4 ? "basket_1" : "basket_2");
            h.run_seconds(0.5f);
            // A piece that was accepted has become a child of its basket, so the parent tells more
            // than the position would.
            EXPECT_EQ(store.object(veg).parent()->name(), kind <= 4 ? "basket_1" : "basket_2");
        }
    // Four pieces but two rings: the sound belongs to a finished kind, not to each piece.
    EXPECT_EQ(h.times_played("audio/market/ring.ogg"), 2) << "each finished list entry rings";
    ASSERT_TRUE(store.run_until(
        "the bill machine comes", [&] { return store.object("stage_machine").active_self(); },
        frames(3)));
    EXPECT_FALSE(store.object("stage_stands").active_self());

    scr_level_ctrl& trip = store.component<scr_level_ctrl>("level_ctrl");
    // The bills are paid in list order, and the cart is later expected in that same order, the
    // first kind at index 0. The drinks machine's cart is expected the other way round, latest
    // first.
    for (int kind : {first, second}) {
        SCOPED_TRACE("bill for kind " + std::to_string(kind));
        h.run_seconds(2.6f);  // the buttons come on one by one
        store.tap("bt_" + std::to_string(kind));
        const std::string sticker = "sticker_" + std::to_string(kind);
        ASSERT_TRUE(store.run_until(
            "the bill is printed", [&] { return store.object(sticker).active_in_hierarchy(); },
            frames(2)));
        // The cart grows by one with each sticker, from 0 to 1 and then from 1 to 2, so the wait
        // compares with the size just before the drag.
        const std::size_t goods = trip.cart_item.size();
        store.drag(sticker, "bag_" + std::to_string(kind));
        ASSERT_TRUE(store.run_until(
            "the bag goes to the cart", [&] { return trip.cart_item.size() == goods + 1; },
            frames(3)));
    }
    EXPECT_EQ(h.times_played("audio/market/drag_sticker.ogg"), 2) << "the hand says what to do";
    ASSERT_TRUE(store.run_until(
        "the loader takes the child back to the floor", [&] { return store.in_scene(floor_scene); },
        frames(15)));
    h.step(2);

    // Looked up again after the scene change instead of reusing trip, which was found in the
    // market's scene.
    scr_level_ctrl& back = store.component<scr_level_ctrl>("level_ctrl");
    ASSERT_EQ(back.cart_item.size(), 2u);
    EXPECT_EQ(back.cart_item[0].img, h->assets().sprite(bag_picture(first)));
    EXPECT_EQ(back.cart_item[1].img, h->assets().sprite(bag_picture(second)));
    for (const CartItem& good : back.cart_item) EXPECT_EQ(good.size, 0.5f);
    for (const lvlDetails& d : back.lvl_details)
        EXPECT_TRUE(scr_level_ctrl::level_name_of(d) != market_door || d.finish);
    // Each matching renderer adds 1, so a bag drawn twice would fail the test just as a missing
    // one would.
    int bags_shown = 0;
    for (auto* r :
         store.object("Player_Trolly").get_components_in_children<engine::SpriteRenderer>())
        bags_shown +=
            r->object().name() == "item" && (r->sprite == h->assets().sprite(bag_picture(first)) ||
                                             r->sprite == h->assets().sprite(bag_picture(second)));
    EXPECT_EQ(bags_shown, 2) << "the floor's cart shows both bags";
    for (const char* fault : {"market:", "anim:", "scene:"})
        EXPECT_FALSE(h.logged(fault)) << "the visit logged a fault: " << fault;
}

}  // namespace

// Left alone, the child is shown the crate to take from and hears its kind; a touch hides the
// hint, and once a kind is in its basket the hint shows the other.
TEST(MarketHint, LeftAloneTheArrowShowsTheCrateOfTheNextListedKind) {
    testing_support::StoreDriver store(5);
    testing_support::Harness& h = store.harness();
    // Loads the market directly, without the floor or its door, so the idle time measured below
    // starts with the scene itself.
    ASSERT_TRUE(h->scenes().load_now("Level_Veg"));
    h.step(2);
    const int first = SpawnVegList::item1, second = SpawnVegList::item2;
    engine::Object& pointer = store.object("pointer");
    // True when the pointer is on, stands within 0.01 of the stand's x and is lower than the
    // stand.
    auto points_at = [&](int kind) {
        const engine::Vec3 stand = store.object("stand_" + std::to_string(kind)).position();
        return pointer.active_self() && std::abs(pointer.position().x - stand.x) < 0.01f &&
               pointer.position().y < stand.y;
    };
    // No hint after 6 seconds, a hint by 7.5: the two waits bracket the moment it appears without
    // fixing it exactly.
    h.run_seconds(6.0f);
    EXPECT_FALSE(pointer.active_self()) << "not while the child may still be looking";
    h.run_seconds(1.5f);
    EXPECT_TRUE(points_at(first));
    EXPECT_EQ(h.times_played("audio/market/" + std::string(kinds[first - 1]) + ".ogg"), 1);

    for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(store.run_until(
            "the drag block lifts", [] { return !MasterControl::BlockForMoment; }, frames(1)));
        store.drag("veg_" + std::to_string(first) + "_" + std::to_string(n), "basket_1");
        EXPECT_FALSE(pointer.active_self()) << "a touch hides the hint";
        h.run_seconds(0.5f);
    }
    // Counted from the last drag this is 8 seconds, the 0.5 above included, so the hint has had
    // time to come back. Both pieces of the first kind are in the basket by now, which leaves the
    // second to show.
    h.run_seconds(7.5f);
    EXPECT_TRUE(points_at(second));
}
