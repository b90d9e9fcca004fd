// The end of a trip by touch: the last goods paid for at the till, the prize card into the
// machine, the wheel's turn, the toy's OK, the gift flying into the toy chart and counted in
// "Player.dat", and back through the rating box to a new trip. And a visit to the chart
// through the floor's gift door, which changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "game/checkout/CorrectPinEnter.h"
#include "game/checkout/PinCodeSettingUp.h"
#include "game/rewards/scr_giftAssign.h"
#include "game/rewards/toy_count_file.h"
#include "game/rewards/toy_names.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/game/checkout/checkout_fixture.h"

namespace {

using testing_support::frames;
using testing_support::StoreDriver;

constexpr const char* floor_scene = "Cart_Selection+MainLevel";
constexpr const char* collection = "Reward_Collection";

std::vector<std::int32_t> saved_counts(testing_support::Harness& h) {
    std::ifstream in(h->profile_dir() / "Player.dat", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto counts = toy_count_file::decode(bytes, nullptr);
    return counts ? *counts : std::vector<std::int32_t>{};
}

// A saved "Player.dat" in which toy 3 was won `times` times and no other toy; its counts.
std::vector<std::int32_t> toy_3_won(testing_support::Harness& h, int times) {
    std::vector<std::int32_t> counts(24, 0);
    counts[3] = times;
    std::ofstream(h.data_dir() / "Player.dat", std::ios::binary) << toy_count_file::encode(counts);
    return counts;
}

// A name that is not found counts as not shown, so this can be polled while an object does not
// exist yet.
bool shown(StoreDriver& s, std::string_view name) {
    engine::Object* o = s.find(name);
    return o && o->active_in_hierarchy();
}

// The toy number of the chart entry that shows the sprite `gift`.
int toy_number_of_gift(StoreDriver& s, const std::string& gift) {
    // Entries are named "T" and a number, so "T7" gives 7; other children are skipped. Sprites are
    // compared by name because the gift is stored in the settings as text. The caller must handle
    // -1, the answer when no entry matches.
    for (const auto& entry : s.object("PanelToy").children()) {
        auto* picture = entry->get_component<engine::SpriteRenderer>();
        if (entry->name()[0] == 'T' && picture && picture->sprite && picture->sprite->name == gift)
            return std::stoi(entry->name().substr(1));
    }
    return -1;
}

// At the till with two goods, paid by touch: the goods, the card, the lit keys, the green
// button twice and the prize ticket.
void pay_at_the_till(checkout_test::Counter& c) {
    StoreDriver& s = c.store();
    c.scan(1);
    c.scan(2);
    c.h().run_seconds(1.4f);
    s.tap("card");
    auto lit_key = [&]() -> engine::Object* {
        for (const auto& key : s.component<PinCodeSettingUp>("card_machine").pinNumber)
            if (key && key->get_component<CorrectPinEnter>()->_correctPin) return key.get();
        return nullptr;
    };
    for (int press = 0; press < 4; ++press) {
        ASSERT_TRUE(s.run_until(
            "a key lights", [&] { return lit_key() != nullptr; }, frames(3)));
        s.tap(*lit_key());
    }
    ASSERT_TRUE(s.run_until(
        "the green button", [&] { return shown(s, "ok_button"); }, frames(3)));
    s.tap("ok_button");
}

TEST(RewardsPlay, FromTheTillThroughTheWheelAndTheChartToANewTrip) {
    checkout_test::Counter c({.goods = 2, .seed = 4});
    c.enter();
    StoreDriver& s = c.store();
    engine::World& w = c.w();
    pay_at_the_till(c);
    // A failed ASSERT inside the helper only leaves the helper, so the test itself has to stop
    // here.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(s.run_until(
        "the wheel opens", [&] { return s.in_scene("reward"); }, frames(6)));
    c.h().step();
    EXPECT_EQ(scr_level_ctrl::find(w), nullptr) << "the trip ended with the payment";
    EXPECT_FALSE(w.settings().has_key("cart_name"));
    EXPECT_EQ(w.settings().get_int("spinad"), 0);

    // The card into the machine, then the turn.
    s.tap("card");
    // The button's x must fall below 512 before it counts as arrived, and the short run after the
    // wait lets the slide go on before the tap.
    ASSERT_TRUE(s.run_until(
        "the turn button slides in",
        [&] { return s.component<engine::UiRect>("Turn Gacha Button").anchored_position.x < 512; },
        frames(4)));
    c.h().run_seconds(0.3f);
    s.tap("Turn Gacha Button");
    ASSERT_TRUE(s.run_until(
        "the OK shows", [&] { return shown(s, "btn_ok"); }, frames(12)));
    // Kept for later: it finds the toy in the chart and is compared with the setting again after
    // the landing.
    const std::string gift = w.settings().get_string("gift");
    ASSERT_FALSE(gift.empty());
    EXPECT_GE(c.h().times_played("audio/reward/won.ogg"), 1);
    s.tap("btn_ok");
    ASSERT_TRUE(s.run_until(
        "the chart opens", [&] { return s.in_scene(collection); }, frames(1)));

    // The gift flies into its toy and is counted once.
    c.h().step();
    const int toy = toy_number_of_gift(s, gift);
    // Rejects the -1 of a failed search before the number is cast to an unsigned index below.
    ASSERT_GT(toy, 0) << gift;
    auto& reveal = s.component<scr_giftAssign>("gift");
    ASSERT_TRUE(s.run_until(
        "the gift lands", [&] { return reveal.prtPlayed; }, frames(4)));
    // One win in an otherwise empty chart: toy 7 would give a 1 at index 7 and zeros elsewhere.
    // Comparing the whole vector also catches a gift counted twice or added to the wrong toy.
    std::vector<std::int32_t> expected(24, 0);
    expected[static_cast<std::size_t>(toy)] = 1;
    EXPECT_EQ(saved_counts(c.h()), expected);
    // Landing leaves the setting in place; it must be gone only once the rating box shows, as
    // checked further down.
    EXPECT_EQ(w.settings().get_string("gift"), gift);

    // The free turn is offered; the child closes it and goes back through the rating box.
    ASSERT_TRUE(s.run_until(
        "the free turn", [&] { return shown(s, "pnl_SpinAgain"); }, frames(4.5f)));
    s.tap("btn_close");
    c.h().step();
    s.tap("btn_back");
    ASSERT_TRUE(s.run_until(
        "the rating box", [&] { return shown(s, "RateBox"); }, frames(1)));
    EXPECT_FALSE(w.settings().has_key("gift"));
    s.tap("btn_later");
    ASSERT_TRUE(s.run_until(
        "the floor", [&] { return s.in_scene(floor_scene); }, frames(3)));
    c.h().step(2);
    scr_level_ctrl* trip = scr_level_ctrl::find(w);
    ASSERT_NE(trip, nullptr);
    int listed = 0;
    // Adds 1 for each department that is on the list and not yet finished, so a department still
    // marked as done from the old trip would lower the sum.
    for (const lvlDetails& d : trip->lvl_details) listed += d.active && !d.finish;
    EXPECT_EQ(listed, 6) << "a new trip was drawn";
    EXPECT_TRUE(trip->cart_item.empty());
    EXPECT_TRUE(shown(s, "Cart_1")) << "the cart choice shows";
    // Read again on the floor to show that the way back did not count the gift a second time.
    EXPECT_EQ(saved_counts(c.h()), expected);
}

TEST(RewardsPlay, TheGiftDoorShowsTheChartAndChangesNothing) {
    StoreDriver s(2);
    testing_support::Harness& h = s.harness();
    const std::vector<std::int32_t> counts = toy_3_won(h, 2);
    ASSERT_TRUE(s.world().scenes().load_now("0_PlayGameScene"));
    h.step();
    s.tap("btn_play");
    ASSERT_TRUE(s.run_until(
        "the floor", [&] { return s.in_scene(floor_scene); }, frames(10)));
    h.step();
    s.tap("Cart_1");
    ASSERT_TRUE(s.run_until(
        "the list goes", [&] { return shown(s, "Button_R"); }, frames(8)));
    scr_level_ctrl* trip = scr_level_ctrl::find(s.world());
    ASSERT_NE(trip, nullptr);
    std::vector<bool> listed;
    for (const lvlDetails& d : trip->lvl_details) listed.push_back(d.active);

    auto cart_x = [&] { return s.object("Player_Trolly").position().x; };
    const float door_x = s.object("gift_door").position().x;
    for (int i = 0; i < 30 && std::fabs(cart_x() - door_x) > 3.5f; ++i) {
        s.tap("Button_R");
        h.run_seconds(1.5f);
    }
    s.tap("gift_door");
    ASSERT_TRUE(s.run_until(
        "the chart opens", [&] { return s.in_scene(collection); }, frames(2)));
    const float left_at = std::stof(s.world().settings().get_string("player_x"));
    h.step();
    int lit = 0;
    for (const auto& mark : s.object("T3").children())
        if (mark->name() != "D") lit += mark->get_component<engine::SpriteRenderer>()->enabled();
    EXPECT_EQ(lit, 2) << "toy 3 shows its two wins";
    EXPECT_FALSE(
        s.object("T3").find_child("D")->get_component<engine::SpriteRenderer>()->enabled());
    h.run_seconds(6);
    EXPECT_FALSE(shown(s, "pnl_SpinAgain"));
    EXPECT_FALSE(shown(s, "RateBox"));
    EXPECT_EQ(saved_counts(h), counts);
    s.tap("btn_back");
    ASSERT_TRUE(s.run_until(
        "the floor again", [&] { return s.in_scene(floor_scene); }, frames(3)));
    h.step(2);
    EXPECT_EQ(scr_level_ctrl::find(s.world()), trip) << "the same trip goes on";
    std::vector<bool> still;
    for (const lvlDetails& d : trip->lvl_details) still.push_back(d.active);
    EXPECT_EQ(still, listed);
    EXPECT_NEAR(cart_x(), left_at, 0.01f) << "the cart is where it was";
    EXPECT_EQ(saved_counts(h), counts);
}

// The chart's toys look like things to touch: each wobbles when tapped, and a toy once won says
// its name while a covered one keeps its surprise.
TEST(RewardsPlay, AToyOfTheChartTappedWobblesAndOnceWonSaysItsName) {
    StoreDriver s(2);
    testing_support::Harness& h = s.harness();
    toy_3_won(h, 1);
    ASSERT_TRUE(s.world().scenes().load_now(collection));
    h.step(2);
    const std::string won_voice(
        toy_names::find(s.component<engine::SpriteRenderer>("T3").sprite->name)->voice);
    const std::string covered_voice(
        toy_names::find(s.component<engine::SpriteRenderer>("T1").sprite->name)->voice);
    struct Case {
        const char* toy;
        const std::string& voice;
        int said;
    };
    for (const Case& c : {Case{"T3", won_voice, 1}, Case{"T1", covered_voice, 0}}) {
        SCOPED_TRACE(c.toy);
        const int taps = h.times_played("audio/ui/tap.ogg");
        s.tap(c.toy);
        h.step(2);
        EXPECT_TRUE(s.component<engine::Animator>(c.toy).is_in_state("x")) << "it wobbles";
        EXPECT_EQ(h.times_played("audio/ui/tap.ogg"), taps + 1);
        EXPECT_EQ(h.times_played(c.voice), c.said);
        h.run_seconds(0.6f);
        EXPECT_EQ(s.object(c.toy).rotation(), 0.0f) << "and stands still again";
    }
}

}  // namespace
