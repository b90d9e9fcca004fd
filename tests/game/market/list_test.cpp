// The market's list and button order, on bare objects, and the list's check marks and stage
// switch in the scene.
#include <set>

#include "game/market/ActivateCheck.h"
#include "game/market/PopUpControllerVeg.h"
#include "tests/game/market/market_fixture.h"
#include "tests/support/harness.h"

namespace market_test {
namespace {

// Each seed draws one kind from 1 to 4 and one from 5 to 8. These two must lead the button order,
// followed by four other kinds with no repeat among the first six.
TEST(MarketList, OneKindOfEachHalfAndSixDistinctButtonsLedByTheList) {
    bool five_unlisted_seen = false;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testing_support::Harness h(seed);
        engine::Object& ctrl = h->create_object("veg_ctrl");
        // The order component is made first and wired into the list before the step, so it is
        // there when the list starts and fills it.
        auto* order = ctrl.add_component<SwitchObjectActive>();
        ctrl.add_component<SpawnVegList>()->noD = order;
        h.step();
        // Copied because the two slots are class-wide: the next seed's list overwrites them.
        const int a = SpawnVegList::item1, b = SpawnVegList::item2;
        EXPECT_TRUE(a >= 1 && a <= 4) << a;
        EXPECT_TRUE(b >= 5 && b <= 8) << b;
        ASSERT_GE(order->array2.size(), 6u);
        EXPECT_EQ(order->array2[0], a);
        EXPECT_EQ(order->array2[1], b);
        // A set drops duplicates, so a size of 6 proves the six buttons differ.
        std::set<int> six(order->array2.begin(), order->array2.begin() + 6);
        EXPECT_EQ(six.size(), 6u);
        for (int k : six) EXPECT_TRUE(k >= 1 && k <= 8) << k;
        // Slots not yet drawn still refuse their old values: kind 5 only ever comes listed.
        if (b != 5) {
            EXPECT_EQ(six.count(5), 0u);
        }
        // Guards the check above: if every seed had listed kind 5, that check would never have run
        // and the test would pass without testing it.
        five_unlisted_seen |= b != 5;
    }
    EXPECT_TRUE(five_unlisted_seen);
}

// Collecting overwrites the slot itself with the collected value. Asking for the old kind then
// finds no match, while the other slot is untouched.
TEST(MarketList, ABoughtKindReadsNinetyAndNoLongerCounts) {
    testing_support::Harness h(2);
    auto* list = h->create_object("list").add_component<SpawnVegList>();
    h.step();
    const int a = SpawnVegList::item1, b = SpawnVegList::item2;
    list->IsItCollected(8 - 8);  // no kind: nothing changes
    EXPECT_EQ(SpawnVegList::item1, a);
    list->IsItCollected(b);
    EXPECT_EQ(SpawnVegList::item2, SpawnVegList::collected);
    EXPECT_FALSE(list->IsItOnList(b));
    EXPECT_TRUE(list->IsItOnList(a));
}

class MarketListScene : public MarketScene {};

// Two kinds with two vegetables each make four marks. The ring sounds on the second and fourth,
// when a kind is complete, and the fourth also starts the timed switch to the machine.
TEST_F(MarketListScene, MarksRingInPairsAndTheStageSwitchesOnceAfterTheFourth) {
    auto& popup = store.component<PopUpControllerVeg>("list_popup");
    ASSERT_TRUE(popup.Acheck1 && popup.Acheck2);
    EXPECT_FALSE(store.object("check_1").active_self());
    pick(first, 0);
    h().run_seconds(0.2f);
    EXPECT_EQ(PopUpControllerVeg::FindX, 1);
    EXPECT_EQ(h().times_played("audio/market/ring.ogg"), 0) << "the first mark is silent";
    pick(first, 1);
    h().run_seconds(0.2f);
    EXPECT_EQ(h().times_played("audio/market/ring.ogg"), 1);
    pick(second, 0);
    pick(second, 1);
    h().step();
    EXPECT_EQ(PopUpControllerVeg::FindX, 4);
    EXPECT_EQ(h().times_played("audio/market/ring.ogg"), 2);
    // With the next wait this puts the switch between 2.3 and 2.7 s after the fourth mark.
    h().run_seconds(2.3f);
    EXPECT_TRUE(store.object("stage_stands").active_self()) << "the list stays a moment";
    h().run_seconds(0.4f);
    EXPECT_FALSE(store.object("stage_stands").active_self());
    EXPECT_TRUE(store.object("stage_machine").active_self());
    // Started once: nothing is left to hide the stands again if something shows them.
    store.object("stage_stands").set_active(true);
    // Longer than the delay of the switch, so a second one still pending would have hidden the
    // stands again by now.
    h().run_seconds(3);
    EXPECT_TRUE(store.object("stage_stands").active_self());
}

// Uses the driver directly instead of the fixture, whose SetUp runs two frames after loading: by
// then the entries would have read their tags.
TEST(MarketListEntry, AnEntryWhoseTagIsNoNumberIsLoggedAndTheListStillCompletes) {
    testing_support::StoreDriver other(4);
    ASSERT_TRUE(other.world().scenes().load_now("Level_Veg"));
    // Loaded, not yet started: the second entry gets a word for its tag.
    other.object("entry_2").set_tag("second");
    other.harness().step(2);
    EXPECT_TRUE(other.harness().logged("tag \"second\" is not a number"));
    auto& popup = other.component<PopUpControllerVeg>("list_popup");
    EXPECT_FALSE(popup.Acheck2);
    const int a = SpawnVegList::item1, b = SpawnVegList::item2;
    for (int kind : {a, b})
        for (int n = 0; n < 2; ++n) {
            // A drag made while the block from the last drop holds is ignored, and the count below
            // would fall short of 4.
            ASSERT_TRUE(other.run_until(
                "the drag block lifts", [] { return !MasterControl::BlockForMoment; }, frames(1)));
            other.drag(MarketScene::veg(kind, n), MarketScene::basket_for(kind));
        }
    // The marks are counted even for the kind whose entry has no check, so the stage can still
    // change.
    EXPECT_EQ(PopUpControllerVeg::FindX, 4);
    EXPECT_TRUE(other.run_until(
        "the bill machine comes", [&] { return other.object("stage_machine").active_self(); },
        frames(3)));
}

}  // namespace
}  // namespace market_test
