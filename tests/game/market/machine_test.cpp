// The bill machine by touch: the button order in the slots, the unused buttons hidden, the
// wrong and the right press, the stickers' flights, the buttons' second coming (and no
// third), the bags to the cart and the end.
#include <set>

#include "engine/anim/animator.h"
#include "game/market/BagToComeCt.h"
#include "game/market/StickerAutoMoveToPos.h"
#include "game/market/StickerDrag.h"
#include "game/market/StickerMiniController.h"
#include "tests/game/market/market_fixture.h"
#include "tests/support/harness.h"

namespace market_test {
namespace {

// Plays the bill machine by touch and checks what it does in which time span. The fixture loads
// the scene, hands this order to the switcher and opens the machine. A right press prints a
// sticker, a short drag sends it flying to its bag, and the first arrival brings the buttons back
// for the second bag. Kinds 2 and 7 lead the list because the tests serve the bags in that order;
// 4 and 5 are absent. The last two tests do without the fixture: one uses bare objects, the other
// lets several seeds deal the buttons.
const std::vector<int> order{2, 7, 1, 6, 3, 8, 6, 7, 8};

class MarketMachine : public MarketScene {
  protected:
    // The base setup must run first: it loads the scene that holds the switcher open_machine looks
    // up. Opening the machine directly spares these tests the filling of the shopping list.
    void SetUp() override {
        MarketScene::SetUp();
        open_machine(order);
    }
    // Counts right presses alone: a wrong or a closed button leaves it unchanged. It is
    // class-wide, so no button object is needed to read it.
    int presses() const { return BtAction::i; }
};

TEST_F(MarketMachine, ButtonsTakeTheirDealtSlotsComeOnOneByOneAndTheRestStayHidden) {
    // The slot numbers are read from index 1 on, while the order is read from 0. The first button,
    // kind 2, is therefore compared with the slot named by slots[1], and the sixth with slots[6].
    const std::vector<int>& slots = store.component<BtSpawn>("machine").array1;
    for (int i = 0; i < 6; ++i) {
        const int kind = order[static_cast<std::size_t>(i)];
        const std::string slot = "slot_" + std::to_string(slots[static_cast<std::size_t>(i + 1)]);
        EXPECT_EQ(store.object(bt(kind)).transform.position.x,
                  store.object(slot).transform.position.x)
            << kind;
        EXPECT_EQ(store.object(bt(kind)).transform.position.y,
                  store.object(slot).transform.position.y)
            << kind;
    }
    for (int kind : {4, 5}) EXPECT_FALSE(store.object(bt(kind)).active_self()) << kind;
    EXPECT_FALSE(button_on(2));
    // At 0.25 s the first button has come on and the second has not, which shows they come in
    // turn. By 1.25 s all six must be on.
    h().run_seconds(0.25f);
    EXPECT_TRUE(button_on(2));
    EXPECT_FALSE(button_on(7));
    h().run_seconds(1.0f);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_TRUE(button_on(order[static_cast<std::size_t>(slot)])) << slot;
}

TEST_F(MarketMachine, OnlyTheBagsKindIsRightFirstTheFirstListedThenTheSecond) {
    h().run_seconds(1.3f);
    // Kind 7 is in the list, but its bag is second, so pressing it now is as wrong as any other
    // kind. It gives the cross and the wrong sound and leaves the count at 0.
    store.tap(bt(7));
    h().step();
    EXPECT_EQ(presses(), 0);
    EXPECT_TRUE(store.component<engine::Animator>("machine_cross")
                    .is_in_state("WrongOneScaleingForSubLevel"));
    EXPECT_EQ(h().times_played("audio/floor/wrong.ogg"), 1);
    EXPECT_EQ(h().times_played("audio/market/beep.ogg"), 1);
    store.tap(bt(2));
    h().step();
    EXPECT_EQ(presses(), 1);
    // This flag stays false from the right press until the bag has moved on, the span in which the
    // buttons are closed.
    EXPECT_FALSE(BtAction::boo);
    EXPECT_EQ(h().times_played("audio/market/tomato.ogg"), 1);
    EXPECT_EQ(StickerMiniController::tag, 1);
    EXPECT_TRUE(store.component<engine::Animator>("printer").is_in_state("BillAnimeUpAndHide"));
    h().step();
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_FALSE(button_on(order[static_cast<std::size_t>(slot)])) << slot;
    store.tap(bt(7));  // closed until the bag moves on
    h().step();
    EXPECT_EQ(presses(), 1);
    // The sticker, the hand and the spoken hint come after the printing, so they are checked 1.2 s
    // later and not at the press.
    h().run_seconds(1.2f);
    EXPECT_TRUE(store.object("sticker_2").active_in_hierarchy());
    EXPECT_TRUE(store.object("hand").active_in_hierarchy());
    EXPECT_EQ(h().times_played("audio/market/drag_sticker.ogg"), 1);
}

TEST_F(MarketMachine, StickersFlyFromAnywhereBagsGoToTheCartAndTheButtonsComeBackOnlyOnce) {
    auto& bags = store.component<BagToComeCt>("bags");
    h().run_seconds(0.5f);
    EXPECT_TRUE(store.component<engine::Animator>("bag_2").is_in_state("ToMachine"));
    h().run_seconds(1.0f);
    store.tap(bt(2));
    // The drag ends a short way from where the sticker was printed, nowhere chosen to match the
    // bag. The rest of the way has to be the sticker's own flight, which autoGo shows has begun.
    stick(2);
    EXPECT_FALSE(store.object("hand").active_in_hierarchy()) << "the hand goes as the finger comes";
    auto& flight = store.component<StickerAutoMoveToPos>("sticker_2");
    ASSERT_TRUE(flight.autoGo);
    const engine::Vec3 before = store.object("sticker_2").position();
    // Exactly one frame is stepped, so the distance covered must be speed times the frame time.
    // This holds the flight to a steady speed that does not depend on how far the bag is.
    h().step();
    const float flown = (store.object("sticker_2").position() - before).length();
    EXPECT_NEAR(flown, flight.speed * testing_support::Harness::frame_time, 1e-3f);
    ASSERT_TRUE(store.run_until(
        "the first bag moves on", [&] { return BagToComeCt::pos1; }, frames(3)));
    // The sticker becomes a child of the bag, so it travels along when the bag moves to the cart.
    EXPECT_EQ(store.object("sticker_2").parent(), &store.object("bag_2"));
    EXPECT_TRUE(store.component<engine::Animator>("bag_2").get_bool("MoveTo1"));
    EXPECT_TRUE(h().logged("market") || h().logged("trip")) << "no trip: the add is logged";
    EXPECT_TRUE(BtAction::boo);
    // The buttons come on again 1.4 to 2.4 s after the arrival.
    h().run_seconds(1.3f);
    EXPECT_FALSE(button_on(order[0]));
    // 1.3 s was just short of the first button's return; 1.3 + 1.2 = 2.5 s is just past the last
    // one's at 2.4 s.
    h().run_seconds(1.2f);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_TRUE(button_on(order[static_cast<std::size_t>(slot)])) << slot;
    // Either state will do, since the second bag may still be rolling in or already be standing
    // there.
    EXPECT_TRUE(store.component<engine::Animator>("bag_7").is_in_state("ToMachine") ||
                store.component<engine::Animator>("bag_7").is_in_state("at_machine"));

    store.tap(bt(7));
    EXPECT_EQ(presses(), 2);
    stick(7);
    ASSERT_TRUE(store.run_until(
        "the second bag moves on", [&] { return BagToComeCt::pos2; }, frames(3)));
    EXPECT_TRUE(store.component<engine::Animator>("bag_7").get_bool("MoveTo2"));
    // No third coming of the buttons after the last sticker.
    h().run_seconds(4);
    // The 4 s waited are well past the 2.4 s the first return needed, so buttons still off now are
    // not merely late.
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_FALSE(button_on(order[static_cast<std::size_t>(slot)])) << slot;
    store.tap(bt(2));
    EXPECT_EQ(presses(), 2);
    EXPECT_EQ(bags.item(0), 2);
}

TEST_F(MarketMachine, TheEndComesSixAndAHalfSecondsAfterTheSecondBagWithTheLoader) {
    h().run_seconds(1.5f);
    for (int kind : {2, 7}) {
        store.tap(bt(kind));
        stick(kind);
        ASSERT_TRUE(store.run_until(
            "the bag moves on", [&] { return kind == 2 ? BagToComeCt::pos1 : BagToComeCt::pos2; },
            frames(3)));
        // After the first bag the buttons need up to 2.4 s to return, and a tap on 7 before that
        // would be ignored. After the second bag there is no wait, so the end is timed from its
        // arrival.
        if (kind == 2) h().run_seconds(2.5f);
    }
    // The way back counts as shown once the loader is active or the scene has already gone. The
    // scene is tested first, and a loader that is not found simply reads as not out yet.
    auto loader_out = [&] {
        engine::Object* loader = store.find("loader_screen");
        return !store.in_scene("Level_Veg") || (loader && loader->active_self());
    };
    h().run_seconds(3.5f);
    EXPECT_EQ(h().times_played("audio/checkout/claps.ogg"), 1) << "the cheer at 3.4 s";
    EXPECT_EQ(h().times_praised(), 1) << "one well done at the end, not two";
    // 3.5 + 2.7 = 6.2 s after the second bag nothing may show yet. The next wait allows 0.4 s
    // more, so the end must fall between 6.2 and 6.6 s.
    h().run_seconds(2.7f);
    EXPECT_FALSE(loader_out());
    EXPECT_NE(store.find("hand"), nullptr);
    ASSERT_TRUE(store.run_until("the way back shows", loader_out, frames(0.4f)));
    EXPECT_TRUE(store.find("hand") == nullptr || !store.in_scene("Level_Veg"))
        << "the hand is cleared away";
}

TEST(MarketMachineWiring, ButtonsWithoutAKindOrAMachineAreLoggedAndIgnored) {
    testing_support::Harness h;
    engine::Object& o = h->create_object("bt_x");
    o.set_tag("seven");
    auto* press = o.add_component<BtAction>();
    h.step();
    // Both the tag and the machine are wrong here, yet the tag is what gets logged, so it is
    // checked before the machine. With the tag set to "7" the second press gets as far as the
    // missing machine.
    press->PlayAudioForThis();
    EXPECT_TRUE(h.logged("market: BtAction on /bt_x: tag \"seven\" is not a kind"));
    o.set_tag("7");
    press->PlayAudioForThis();
    EXPECT_TRUE(h.logged("market: BtAction on /bt_x: no bill machine"));
    EXPECT_EQ(BtAction::i, 0);
}

}  // namespace
}  // namespace market_test

namespace market_test {
namespace {

// Where the first right button stands, visit after visit: dealt afresh, so a child must look
// at the vegetable, not at the place.
TEST(MarketMachineSlots, TheFirstRightButtonIsDealtToDifferentSlotsOverVisits) {
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        testing_support::StoreDriver store(seed);
        ASSERT_TRUE(store.world().scenes().load_now("Level_Veg"));
        store.harness().step(2);
        // No order is set here, unlike in open_machine, so the buttons lie where the seed dealt
        // them.
        store.component<SwitchObjectActive>("veg_ctrl").Swap();
        store.harness().step();
        const engine::Vec3 at =
            store.object("bt_" + std::to_string(SpawnVegList::item1)).position();
        // The slot is found by position with a small tolerance, and the set keeps each slot once.
        // Eight seeds must give at least three different slots out of six.
        for (int slot = 1; slot <= 6; ++slot)
            if ((store.object("slot_" + std::to_string(slot)).position() - at).length() < 0.01f)
                seen.insert("slot_" + std::to_string(slot));
    }
    EXPECT_GE(seen.size(), 3u);
}

}  // namespace
}  // namespace market_test
