// The counter: the cart unloaded into its slots, taps that scan one good at a time, the
// prices by slot number, the totals, the hand hint and the end of the counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "game/checkout/TotalVoice.h"
#include "game/checkout/cash_text.h"
#include "tests/game/checkout/checkout_fixture.h"

namespace {

using checkout_test::Counter;
using checkout_test::CounterOptions;

TEST(CheckoutPrices, BySlotNumberAndReadFromNamesAndTexts) {
    // Indexed from zero while slots count from one, hence prices[n - 1]. Added up in slot order
    // these give 15, 35, 45, 50 and so on to 145, the totals the scan and voice tests below rely
    // on.
    const int prices[] = {15, 20, 10, 5, 15, 10, 15, 5, 10, 20, 15, 5};
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(scr_itemMove::price_of(n), prices[n - 1]) << n;
    EXPECT_EQ(scr_itemMove::price_of(24), 5);  // by 4 before by 3

    // The number is read after an underscore, and neither a further part ("a_7_b") nor a space
    // before the digits spoils it. A name with no number there gives nullopt, not slot 0.
    const std::pair<const char*, std::optional<int>> names[] = {
        {"item_4", 4},          {"item_12", 12},          {"a_7_b", 7},           {"item_ 3", 3},
        {"item", std::nullopt}, {"item_x", std::nullopt}, {"item_", std::nullopt}};
    for (const auto& [name, n] : names) EXPECT_EQ(scr_itemMove::slot_number(name), n) << name;

    // Spaces round the number are accepted, but "$ 3.5" is refused whole, not cut down to 3. A
    // bare "$" is no amount, which keeps it distinct from "$0".
    const std::pair<const char*, std::optional<int>> texts[] = {{"$ 35", 35},
                                                                {"$0", 0},
                                                                {"$  140 ", 140},
                                                                {"$ 3.5", std::nullopt},
                                                                {"$ abc", std::nullopt},
                                                                {"$", std::nullopt},
                                                                {"", std::nullopt}};
    for (const auto& [text, amount] : texts) EXPECT_EQ(cash_text::amount_in(text), amount) << text;
}

TEST(CheckoutUnloading, GoodsFillTheSlotsInOrderAtFourFifthsOfTheirSize) {
    Counter c({.goods = 3});
    c.enter();
    for (int n = 1; n <= 3; ++n) {
        const CartItem& good = c.trip().cart_item[static_cast<std::size_t>(n - 1)];
        engine::Object& s = c.slot(n);
        EXPECT_EQ(c.sprite_in(n), good.img) << n;
        // The fixture gives goods sizes 1.5 and 2.0 in turn, so slots 1 to 3 must come out at
        // scales 1.2, 1.6 and 1.2.
        EXPECT_FLOAT_EQ(s.transform.scale.x, good.size * 0.8f) << n;
        EXPECT_FLOAT_EQ(s.transform.scale.y, good.size * 0.8f) << n;
        auto* box = s.get_component<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << n;
        EXPECT_TRUE(box->is_trigger());
        EXPECT_EQ(s.get_component<engine::AudioSource>()->clip, good.aud) << n;
    }
    // A slot without a good has no collider either, so a tap there has nothing to hit.
    for (int n = 4; n <= 12; ++n) {
        EXPECT_EQ(c.sprite_in(n), nullptr) << n;
        EXPECT_EQ(c.slot(n).get_component<engine::BoxCollider2D>(), nullptr) << n;
    }
    EXPECT_TRUE(c.store().object("trolley").active_self());
    EXPECT_FALSE(c.store().object("basket").active_self());
    EXPECT_EQ(c.text_of("cash"), "$ 0");
    EXPECT_FALSE(c.cart().moveOut);
}

TEST(CheckoutUnloading, MoreGoodsThanSlotsShowTwelveAndTheBasketWhenChosen) {
    // Two goods more than the twelve slots; the surplus must be left out without disturbing the
    // slots that are filled.
    Counter c({.goods = 14, .cart = "Player_HandBasket_0"});
    c.enter();
    EXPECT_EQ(c.cart().shown_goods(), 12);
    for (int n = 1; n <= 12; ++n) EXPECT_NE(c.sprite_in(n), nullptr) << n;
    EXPECT_FALSE(c.store().object("trolley").active_self());
    EXPECT_TRUE(c.store().object("basket").active_self());
}

TEST(CheckoutScan, EachTapScansOneGoodAndTheLastEndsTheCounter) {
    Counter c({.goods = 2});
    c.enter();
    engine::Object& camera = c.store().object("Main Camera");
    // This raycaster is what carries taps to the goods, so its enabled state shows whether the
    // counter accepts a tap.
    auto* taps = camera.get_component<engine::PhysicsRaycaster2D>();

    c.store().tap(c.slot(1));
    EXPECT_EQ(c.h().times_played("audio/toys/teddy.ogg"), 1);
    EXPECT_TRUE(c.scan_of(1).enabled());
    EXPECT_FALSE(c.store().object("cartHand").active_self());
    EXPECT_FALSE(c.store().object("black bg").active_self());
    EXPECT_FALSE(taps->enabled()) << "taps reach the goods during a scan";
    // Tapped while the raycaster is off. The slot's animator is enabled only when its scan starts,
    // so it must still be off here.
    c.store().tap(c.slot(2));
    EXPECT_FALSE(c.scan_of(2).enabled()) << "a second good started while one was scanned";

    // The checks follow one scan along its course: the light is on after about 0.65 s, the beep
    // and the price have come by about 1.05 s, and taps are accepted again by about 1.65 s. The
    // fixture's scan() waits 1.8 s to cover all of it.
    c.h().run_seconds(0.65f);
    EXPECT_TRUE(c.renderer_on("Light"));
    EXPECT_EQ(c.h().times_played("audio/checkout/beep.ogg"), 0);
    c.h().run_seconds(0.4f);
    EXPECT_FALSE(c.renderer_on("Light"));
    EXPECT_EQ(c.h().times_played("audio/checkout/beep.ogg"), 1);
    EXPECT_EQ(c.text_of("cash"), "$ 15");
    EXPECT_EQ(c.text_of("txt_cash"), "$ 15");
    EXPECT_EQ(c.text_of("txt_price"), "$ 15");
    c.h().run_seconds(0.6f);
    EXPECT_TRUE(taps->enabled());
    EXPECT_FALSE(c.cart().moveOut);
    EXPECT_FALSE(c.animator("SomethingToAn").enabled());

    // A scanned good tapped again: its sound, nothing else.
    c.scan(1);
    // Plays are counted from the start of the world, so 2 means the first tap and this one, while
    // the beep count stays at 1 because nothing was charged again.
    EXPECT_EQ(c.h().times_played("audio/toys/teddy.ogg"), 2);
    EXPECT_EQ(c.h().times_played("audio/checkout/beep.ogg"), 1);
    EXPECT_EQ(c.text_of("cash"), "$ 15");

    // Slot 2 costs 20, so the total goes from 15 to 35, and with no good left unscanned the
    // counter ends.
    c.scan(2);
    EXPECT_EQ(c.text_of("cash"), "$ 35");
    EXPECT_EQ(c.text_of("txt_cash"), "$ 35");
    EXPECT_EQ(c.text_of("txt_price"), "") << "the last price stays over the terminal";
    EXPECT_TRUE(c.cart().moveOut);
    EXPECT_TRUE(c.animator("SomethingToAn").enabled());
    EXPECT_EQ(c.h().times_played("audio/checkout/total_35.ogg"), 1);

    // Off to the left at 5 units a second, and on for good.
    const float x = c.store().object("Cart").position().x;
    // Two seconds at 5 units a second make 10 units, measured from wherever the cart had got to by
    // now. The tolerance of 0.2 is worth 0.04 s of travel.
    c.h().run_seconds(2);
    EXPECT_NEAR(c.store().object("Cart").position().x, x - 10, 0.2f);
}

// A full cart of large and small goods: each lies in its own cell, so a tap anywhere on a
// good reaches that good, and its tick, once scanned, is large however small the good.
TEST(CheckoutScan, TheGoodsLieApartAndTheirTicksAreLarge) {
    // The fixture adds no goods, so that the test can put its own in the trip. That must happen
    // before enter(), whose first frame fills the slots.
    Counter c({.goods = 0});
    const engine::Sprite* big = c.w().assets().sprite("art/toys/Toys Sprite_10.svg");
    for (int k = 0; k < 12; ++k) {
        CartItem item;
        item.img = big;
        // Every other good larger than any department's, the rest as small as a candy bag.
        item.size = k % 2 ? 0.3f : 2.5f;
        c.trip().cart_item.push_back(item);
    }
    c.enter();
    std::vector<engine::Rect> boxes;
    for (int n = 1; n <= 12; ++n)
        boxes.push_back(c.slot(n).get_component<engine::Collider2D>()->bounds());
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            // Two boxes are apart if a gap separates them on either axis. Edges that just touch
            // count as apart, as the comparison is <=.
            const bool apart = boxes[a].x + boxes[a].width <= boxes[b].x ||
                               boxes[b].x + boxes[b].width <= boxes[a].x ||
                               boxes[a].y + boxes[a].height <= boxes[b].y ||
                               boxes[b].y + boxes[b].height <= boxes[a].y;
            EXPECT_TRUE(apart) << "item_" << a + 1 << " and item_" << b + 1 << " overlap";
        }
    // Slot 2 holds the good with k = 1, one of the small ones at size 0.3, where a tick that
    // merely shrank with its good would be too small.
    c.scan(2);
    const engine::Rect tick =
        c.slot(2).find_child("tick")->get_component<engine::SpriteRenderer>()->bounds();
    EXPECT_GT(std::max(tick.width, tick.height), 0.8f) << "a tick a child sees at a glance";
}

TEST(CheckoutScan, OnlyTheFirstEndTestOfASlotCanFinish) {
    Counter c({.goods = 2});
    c.enter();
    auto& first = c.store().component<scr_itemMove>("item_1");
    auto& second = c.store().component<scr_itemMove>("item_2");
    // An enabled scan animator marks a good as scanned, so setting it by hand stands in for a tap
    // and lets the end test be called without waiting.
    c.scan_of(1).set_enabled(true);
    first.fn_checkIfFinish();  // the second good is not tapped yet
    c.scan_of(2).set_enabled(true);
    // Both goods now count as scanned, yet this slot used up its end test on the earlier call, so
    // only the second slot's first call can finish the counter.
    first.fn_checkIfFinish();
    EXPECT_FALSE(c.cart().counter_finished());
    second.fn_checkIfFinish();
    EXPECT_TRUE(c.cart().counter_finished());
}

TEST(CheckoutScan, AnEmptyCartGoesStraightToPaymentAndEmptySlotsChargeNothing) {
    Counter c({.goods = 0});
    c.enter();
    EXPECT_TRUE(c.cart().moveOut);
    EXPECT_TRUE(c.animator("SomethingToAn").enabled());
    EXPECT_FALSE(c.store().object("cartHand").active_self());
    EXPECT_FALSE(c.store().component<engine::AudioSource>("voice_scan").is_playing());
    c.h().run_seconds(1.3f);
    EXPECT_EQ(c.h().times_played("audio/checkout/tap_card.ogg"), 1);

    // An empty slot cannot be tapped, so its scan steps are called directly; they must neither
    // start the animator nor add slot 1's price of 15.
    auto& empty = c.store().component<scr_itemMove>("item_1");
    empty.fn_addItem();
    empty.fn_cash();
    EXPECT_FALSE(c.scan_of(1).enabled());
    EXPECT_EQ(c.text_of("cash"), "$ 0");
}

TEST(CheckoutScan, ATotalTextThatIsNoNumberLeavesTheAmountRight) {
    Counter c({.goods = 2});
    // Loads the scene without its first frame, so the text can be replaced before the starts read
    // it.
    c.enter(false);
    c.store().component<engine::Text>("cash").text = "Total";
    c.h().step();
    EXPECT_TRUE(c.h().logged("\"Total\" is not an amount"));
    c.scan(1);
    EXPECT_EQ(c.text_of("cash"), "$ 15");
    // Spoiled between two scans: the result is still 15 + 20 = 35, so the running amount does not
    // depend on what the text says.
    c.store().component<engine::Text>("cash").text = "$ oops";
    c.scan(2);
    EXPECT_EQ(c.text_of("cash"), "$ 35");
}

TEST(CheckoutHint, BlinksOnATripAndStaysOverTheDarkWithoutExp) {
    {
        // The block ends this world before the second Counter is made, so the two cases share no
        // state.
        Counter c({.goods = 1});
        c.enter();
        EXPECT_FALSE(c.renderer_on("black bg"));
        EXPECT_TRUE(c.renderer_on("cartHand"));
        c.h().run_seconds(3.05f);
        EXPECT_FALSE(c.renderer_on("cartHand"));
        // The hand goes after about 3 s and stays away for about 15 s: still hidden at 17.95 s,
        // back at 18.15 s.
        c.h().run_seconds(14.9f);
        EXPECT_FALSE(c.renderer_on("cartHand"));
        c.h().run_seconds(0.2f);
        EXPECT_TRUE(c.renderer_on("cartHand"));
    }
    // Two goods, so that the first scan does not end the counter and take the hint away.
    Counter c({.goods = 2, .exp = false});
    c.enter();
    EXPECT_TRUE(c.renderer_on("black bg"));
    c.h().run_seconds(20);
    EXPECT_TRUE(c.renderer_on("cartHand"));
    c.store().tap(c.slot(1));
    EXPECT_FALSE(c.renderer_on("black bg"));
    EXPECT_FALSE(c.renderer_on("cartHand"));
    // Without exp a tap only switches the renderers off and the object stays active, so the hint
    // can return after the scan. With exp the first tap deactivates the object itself.
    EXPECT_TRUE(c.store().object("cartHand").active_self());
    c.h().run_seconds(3.2f);
    EXPECT_TRUE(c.renderer_on("black bg"));
    EXPECT_TRUE(c.renderer_on("cartHand"));
}

TEST(CheckoutScan, TheTotalIsSpokenWithItsOwnLineOrTheGeneralOne) {
    Counter c({.goods = 1});
    c.enter();
    auto& voice = c.store().component<TotalVoice>("aud_total");
    // Every total that one to twelve goods can come to has its own line.
    int total = 0;
    for (int n = 1; n <= 12; ++n) {
        total += scr_itemMove::price_of(n);
        // The total grows with each good, so no line is asked for twice and each must have been
        // played exactly once.
        voice.Speak(total);
        EXPECT_EQ(c.h().times_played("audio/checkout/total_" + std::to_string(total) + ".ogg"), 1)
            << total;
    }
    // No run of slots adds up to 12, so the general line is spoken. Its count of exactly 1 also
    // shows that none of the twelve totals above fell back to it.
    voice.Speak(12);
    EXPECT_EQ(c.h().times_played("audio/floor/checkout.ogg"), 1);
    EXPECT_TRUE(c.h().logged("no spoken line for a total of 12"));
}

}  // namespace
