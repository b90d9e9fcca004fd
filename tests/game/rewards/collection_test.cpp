// The toy collection: stars and covers by saved count, the chart's heights and glide, the
// gift's reveal that counts its toy exactly once, the back button, the free spin-again
// offer, the rating box, and the panel of the maker's links.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/rewards/Chart_Scrol_scr.h"
#include "game/rewards/scr_SpinPanal.h"
#include "game/rewards/scr_giftAssign.h"
#include "game/rewards/selfAds.h"
#include "game/rewards/toy_count_file.h"
#include "game/rewards/toy_names.h"
#include "game/title/OutsideLinks.h"
#include "game/title/Parentalgate.h"
#include "game/title/datamanager.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;
using testing_support::StoreDriver;

// Runs the toy collection scene over a toy-count file and a stored gift, then compares what the
// chart shows with what is saved. Collection writes the file before the scene opens, win stores a
// gift by its sprite name, and enter starts a visit that reads both. From there time or the back
// button drives the reveal, the count and the offers that follow. File and settings outlive a
// visit, so entering again tests a return to the same saved state. Two objects of the maker's
// links are tried on a bare harness instead.
constexpr const char* scene = "Reward_Collection";
constexpr const char* floor_scene = "Cart_Selection+MainLevel";
// Toy numbers are used directly as indexes, so toy 18, the last on the chart, needs at least 19
// entries. A saved record has 24.
constexpr int record_length = 24;

// Builds a full record from toy and count pairs, all other toys at 0. Tests compare whole records
// with it, so a change to a toy that was not won is caught too.
std::vector<std::int32_t> counts_with(std::vector<std::pair<int, int>> set) {
    std::vector<std::int32_t> c(record_length, 0);
    for (auto [toy, n] : set) c[static_cast<std::size_t>(toy)] = n;
    return c;
}

// The collection of the game's content, over a toy-count file written before it opens.
struct Collection : StoreDriver {
    // The file has to exist before enter, since the stars and covers are set from it as the scene
    // opens. Without an argument it holds 24 zeros, a collection with nothing won.
    explicit Collection(std::vector<std::int32_t> counts = counts_with({})) : StoreDriver(1) {
        std::ofstream(file(), std::ios::binary) << toy_count_file::encode(counts);
    }
    std::filesystem::path file() { return harness().data_dir() / "Player.dat"; }
    // Reads the file afresh at each call, so it shows what was really saved and not what the scene
    // holds. A file that cannot be decoded gives an empty list, which equals no expected record.
    std::vector<std::int32_t> counts() {
        std::ifstream in(file(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        auto c = toy_count_file::decode(bytes, nullptr);
        return c ? *c : std::vector<std::int32_t>{};
    }
    // Loads the scene anew even when it is already open, so a second call is a new visit with the
    // same file and settings.
    void enter() {
        ASSERT_TRUE(world().scenes().load_now(scene));
        harness().step();
    }
    // The sprite name of toy n, as the wheel stores it: read from the chart itself.
    std::string toy(int n) {
        // Opens the scene if needed, because the sprite names are in the chart. This makes win
        // open it as well, before the gift is stored, so a test has to call enter after win to get
        // a visit with the gift.
        if (!in_scene(scene)) enter();
        return renderer("T" + std::to_string(n)).sprite->name;
    }
    void win(int n) { settings().set_string("gift", toy(n)); }
    engine::SpriteRenderer& renderer(const std::string& name) {
        return component<engine::SpriteRenderer>(name);
    }
    // Each toy object T<n> has its cover as a child named D. The renderer's own switch tells
    // whether the cover shows.
    bool cover_on(int n) {
        return object("T" + std::to_string(n))
            .find_child("D")
            ->get_component<engine::SpriteRenderer>()
            ->enabled();
    }
    // Every child but the cover is taken as a star, and each enabled renderer adds 1. A new child
    // of a toy that is no star would need leaving out here.
    int stars(int n) {
        int lit = 0;
        for (const auto& child : object("T" + std::to_string(n)).children())
            if (child->name() != "D")
                lit += child->get_component<engine::SpriteRenderer>()->enabled();
        return lit;
    }
    scr_giftAssign& gift() { return component<scr_giftAssign>("gift"); }
    // This is the height the chart is heading for, known at once, while the panel itself may still
    // be gliding.
    float chart_target() { return component<Chart_Scrol_scr>("PanelToy").y_pos; }
    bool shown(std::string_view name) { return object(name).active_in_hierarchy(); }
    engine::Settings& settings() { return world().settings(); }
    // Waits for the landing, the moment from which the new count and star are expected. The 4 s
    // are a limit and not the length of the flight.
    void until_arrival() {
        ASSERT_TRUE(run_until(
            "the gift lands", [&] { return gift().prtPlayed; }, frames(4)));
    }
    bool leaving_for_floor() {
        return run_until(
            "the floor loads", [&] { return in_scene(floor_scene); }, frames(3));
    }
};

TEST(Collection, StarsAndCoversFollowTheSavedCounts) {
    Collection c(counts_with({{3, 2}, {5, 7}, {18, 1}}));
    c.enter();
    struct Row {
        int toy;
        bool cover;
        int stars;
    } rows[] = {{1, true, 0}, {2, true, 0}, {3, false, 2}, {5, false, 3}, {18, false, 1}};
    // The toy with 7 wins shows three stars, as many as a card has, while 2 wins light two. No win
    // at all keeps the cover on.
    for (const Row& r : rows) {
        EXPECT_EQ(c.cover_on(r.toy), r.cover) << "toy " << r.toy;
        EXPECT_EQ(c.stars(r.toy), r.stars) << "toy " << r.toy;
    }
    EXPECT_TRUE(c.harness().logged("But_YYY_Position"));
}

TEST(Collection, CountsBeyondReasonShowSanelyAndAWinNeverOverflows) {
    // Every toy at the top of the int range but two below zero: the chart still opens at
    // once, all stars lit where there are wins, and a count below 0 reads as none.
    std::vector<std::int32_t> counts(record_length, INT32_MAX);
    // Two negative counts are tried, a small one and the lowest possible, where a step down or a
    // change of sign would overflow.
    counts[9] = -4;
    counts[12] = INT32_MIN;
    Collection c(counts);
    c.enter();
    EXPECT_FALSE(c.cover_on(5));
    EXPECT_EQ(c.stars(5), 3) << "every star lit, and no more rounds than stars";
    for (int toy : {9, 12}) {
        EXPECT_TRUE(c.cover_on(toy)) << toy;
        EXPECT_EQ(c.stars(toy), 0) << toy;
    }
    // Toy 9 goes from -4, read as 0, to 1, and toy 5 stays at the top since one more would
    // overflow. Back is pressed after the landing, so a toy counted at both moments would show as
    // 2 for toy 9.
    for (int toy : {9, 5}) {
        c.win(toy);
        c.enter();
        c.until_arrival();
        c.gift().btn_back();
    }
    EXPECT_EQ(c.counts()[9], 1) << "a win counts from 0, not from -4";
    EXPECT_EQ(c.counts()[5], INT32_MAX) << "the top of the range stays there";
    EXPECT_EQ(c.stars(5), 3);
}

TEST(Collection, TheChartScrollsToTheRegionOfTheWonToy) {
    struct Row {
        int toy;
        float height;
    } rows[] = {{1, -1117}, {6, -1117}, {7, -405}, {13, -405}, {14, 295}, {18, 295}};
    // The rows hold the first and last toy of each region: 1 to 6, 7 to 13 and 14 to 18. The
    // function is checked by itself, then the scene for really using it.
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(scr_giftAssign::chart_height_of(r.toy), r.height) << r.toy;
        Collection c;
        c.win(r.toy);
        c.enter();
        EXPECT_FLOAT_EQ(c.chart_target(), r.height) << "toy " << r.toy;
    }
}

// Every toy of the chart has a proper name and a voice; the won one is said as it flies in.
TEST(Collection, EveryToyHasANameAndTheWonOneIsSaidAsItFliesIn) {
    for (int n = 1; n <= 18; ++n) {
        Collection c;
        const std::string sprite = c.toy(n);
        const toy_names::ToyName* named = toy_names::find(sprite);
        ASSERT_NE(named, nullptr) << sprite;
        // A name equal to the sprite's would mean that the toy was listed without a proper name to
        // say.
        EXPECT_NE(named->name, sprite);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MINIMART_CONTENT_DIR) /
                                            std::string(named->voice)))
            << named->voice;
        // Names and voice files are checked for all 18 toys, but only 1, 7 and 13 leave a
        // remainder of 1 and go on to the slower reveal.
        if (n % 6 != 1) continue;  // a few reveals are enough to hear it said
        c.win(n);
        ASSERT_TRUE(c.world().scenes().load_now(scene));
        c.harness().step();
        // The voice must start between 1.4 and 1.6 s after the opening, as the toy begins to fly.
        c.harness().run_seconds(1.4f);
        EXPECT_EQ(c.harness().times_played(std::string(named->voice)), 0);
        c.harness().run_seconds(0.2f);
        EXPECT_EQ(c.harness().times_played(std::string(named->voice)), 1) << sprite;
    }
}

// On each page of the chart, a toy's cubby and stars are on the screen whole or not at all,
// and the page buttons along the bottom leave the lowest row free; the free turn's panel
// does not look like the rating box.
TEST(Collection, EachPageShowsWholeCardsAboveThePageButtons) {
    Collection c;
    c.enter();
    const engine::Vec2 screen = c.harness().backend().screen_size();
    // The view is taken as 10 world units high around the centre, and its width follows from the
    // screen's shape.
    const float half_h = 5, half_w = half_h * screen.x / screen.y;
    // The page buttons: 110 units high, 70 above the bottom of a canvas 768 units high.
    const float buttons_top = -half_h + (70 + 55) * (2 * half_h / 768);
    // The buttons end 125 canvas units above the bottom, and 125 * 10 / 768 is about 1.63, so
    // nothing may reach below about -3.37. Each page is given 1.5 s to settle; the longest way,
    // 712 units at about 1500 a second, takes about 0.5 s.
    for (float page : {-1117.0f, -405.0f, 295.0f}) {
        c.component<Chart_Scrol_scr>("PanelToy").btn_Toy(page);
        c.harness().run_seconds(1.5f);
        int whole = 0;
        for (const engine::SpriteRenderer* r :
             c.object("PanelToy").get_components_in_children<engine::SpriteRenderer>()) {
            const engine::Rect b = r->bounds();
            // The rectangle's y is its lower edge. A sprite that just touches the border from
            // outside counts as off the screen, so it is not taken for a cut one.
            const bool outside = b.y >= half_h || b.y + b.height <= -half_h || b.x >= half_w ||
                                 b.x + b.width <= -half_w;
            if (outside) continue;
            // Only the top and the sides are tested here. The lower edge is covered by the next
            // check, which is stricter because the buttons end above the bottom of the view.
            EXPECT_TRUE(b.y + b.height <= half_h && b.x >= -half_w && b.x + b.width <= half_w)
                << r->object().name() << " shows cut on page " << page;
            EXPECT_GE(b.y, buttons_top) << r->object().name() << " under the page buttons";
            ++whole;
        }
        // A page with no sprite in view would pass the loop without one check, so at least one is
        // required.
        EXPECT_GT(whole, 0) << page;
    }
    // The free turn's panel is the wheel's, not the rating box's with its five stars.
    auto card_of = [&](const char* panel) {
        return c.world()
            .find_any(panel)
            ->find_child("card")
            ->get_component<engine::Image>()
            ->sprite;
    };
    EXPECT_NE(card_of("pnl_SpinAgain"), card_of("RateBox"));
}

TEST(Collection, TheChartGlidesAtItsSpeedAndStopsOnTheHeight) {
    Collection c;
    c.enter();
    c.component<Chart_Scrol_scr>("PanelToy").btn_Toy(0);
    c.harness().run_seconds(0.5f);
    // Half a second at 1500 units a second is 750, which puts the panel near -367. The tolerance
    // of 30 is a little more than one frame's way at 60 frames a second.
    EXPECT_NEAR(c.object("PanelToy").transform.position.y, -1117 + 750, 30);
    c.harness().run_seconds(0.3f);  // 1117 units take about 0.75 s
    // By 0.8 s the speed alone would have carried the panel about 1200 units, past the 1117 it
    // needed. Exactly 0 shows that it stops on the target and does not overshoot.
    EXPECT_FLOAT_EQ(c.object("PanelToy").transform.position.y, 0);
    c.tap("btn_toys_3");
    c.harness().run_seconds(0.3f);
    EXPECT_FLOAT_EQ(c.chart_target(), 295);
}

TEST(Collection, AVisitWithoutAGiftChangesNothingAndBackGoesToTheFloor) {
    Collection c(counts_with({{4, 1}}));
    c.enter();
    // Without a gift its object stays parked off the view and the chart opens on the first page.
    EXPECT_FLOAT_EQ(c.object("gift").position().x, -17);
    EXPECT_FLOAT_EQ(c.object("gift").position().y, -17);
    EXPECT_FLOAT_EQ(c.chart_target(), -1117);
    EXPECT_FALSE(c.shown("pnl_SpinAgain"));
    EXPECT_FALSE(c.shown("RateBox"));
    // 7 s leaves time for a reveal and for the offer that comes 4 s after a landing, so neither
    // can still be on its way. Without a gift, back then leaves at once with no rating box in
    // between.
    c.harness().run_seconds(7);
    EXPECT_EQ(c.counts(), counts_with({{4, 1}}));
    EXPECT_FALSE(c.shown("RateBox"));
    c.tap("btn_back");
    EXPECT_TRUE(c.leaving_for_floor());
}

TEST(Collection, TheRevealUncoversFliesAndCountsTheToyOnce) {
    Collection c(counts_with({{3, 1}, {9, 2}}));
    c.win(3);
    c.enter();
    // Toy 3 has been won once and would show without its cover, as toy 9 does. The cover is put
    // back for the visit that reveals it, and the star count waits for the landing.
    EXPECT_TRUE(c.cover_on(3)) << "the won toy waits under its cover for the reveal";
    EXPECT_EQ(c.stars(3), 1) << "the old count until the gift lands";
    EXPECT_FALSE(c.cover_on(9)) << "a toy won before shows";
    EXPECT_EQ(c.renderer("gift").sprite->name, c.toy(3));
    c.harness().run_seconds(0.6f);
    EXPECT_FALSE(c.cover_on(3));
    // 1.6 s after the opening the toy is flying to its place, with the sound played once.
    c.harness().run_seconds(1);
    EXPECT_TRUE(c.gift().ScaleDown);
    EXPECT_EQ(c.harness().times_played("audio/shelf/whoosh.ogg"), 1);
    c.until_arrival();
    EXPECT_EQ(c.stars(3), 2);
    EXPECT_EQ(c.counts(), counts_with({{3, 2}, {9, 2}})) << "one more for the won toy only";
    EXPECT_EQ(c.harness().times_played("audio/reward/new_toy.ogg"), 1);
    EXPECT_LE(c.object("gift").transform.scale.x, scr_giftAssign::arrived_scale);

    // Coming back while the gift is still stored (the game was left here) counts nothing.
    c.enter();
    // As long as until_arrival ever waits, so a second reveal would have landed by now and made
    // the count 3. The stored gift is gone afterwards.
    c.harness().run_seconds(4);
    EXPECT_EQ(c.counts(), counts_with({{3, 2}, {9, 2}}));
    EXPECT_EQ(c.stars(3), 2);
    EXPECT_FALSE(c.settings().has_key("gift"));
}

TEST(Collection, ANewToyLosesItsCoverOnlyAsTheRevealStarts) {
    Collection c;
    c.win(12);
    c.enter();
    EXPECT_TRUE(c.cover_on(12));
    EXPECT_EQ(c.stars(12), 0);
    c.harness().run_seconds(0.6f);
    EXPECT_FALSE(c.cover_on(12));
    c.until_arrival();
    EXPECT_EQ(c.stars(12), 1);
    EXPECT_EQ(c.counts()[12], 1);
}

TEST(Collection, BackWithAGiftCountsItShowsTheRatingBoxAndASecondBackLeaves) {
    Collection c;
    c.win(7);
    c.enter();
    // At 0.2 s the gift has not landed, so the count below can only come from the back button.
    c.harness().run_seconds(0.2f);
    c.tap("btn_back");  // before the gift has landed
    c.harness().step();
    EXPECT_EQ(c.counts()[7], 1) << "leaving early still puts the toy in the chart";
    EXPECT_EQ(c.stars(7), 1);
    EXPECT_FALSE(c.settings().has_key("gift"));
    EXPECT_TRUE(c.shown("RateBox"));
    EXPECT_EQ(c.harness().times_played("audio/reward/go_shop.ogg"), 1);
    // The wait outlasts the flight that was cut short and the 4 s delay of the offer. Neither may
    // count the toy again or open the free turn over the rating box.
    c.harness().run_seconds(5);
    EXPECT_TRUE(c.in_scene(scene));
    EXPECT_FALSE(c.shown("pnl_SpinAgain")) << "the rating box is the way on now";
    EXPECT_EQ(c.counts()[7], 1);
    // The gift is counted and cleared by now, so the same button that showed the rating box leaves
    // for the floor this time.
    c.component<scr_giftAssign>("gift").btn_back();
    EXPECT_TRUE(c.leaving_for_floor());
}

TEST(Collection, AfterTheRevealTheFreeTurnOrTheRatingBoxComes) {
    struct Case {
        int spinad;
        bool trip_running;
        bool spin_panel;
        bool rate_box;
    } cases[] = {
        {0, false, true, false},  // straight from the trip's wheel: one free turn
        {1, false, false, true},  // the free turn was taken
        {0, true, false, false},  // a visit through the gift door mid-trip
    };
    // The trip decides first: while one is running neither panel comes, even with the free turn
    // unused. Otherwise spinad 0 offers the turn and 1 brings the rating box.
    for (const Case& k : cases) {
        Collection c;
        if (k.trip_running) c.world().create_object("level_ctrl").add_component<scr_level_ctrl>();
        c.settings().set_int("spinad", k.spinad);
        c.win(2);
        c.enter();
        c.until_arrival();
        // The checks at 3.9 and 4.1 s after the landing hold the delay to about 4 s.
        c.harness().run_seconds(3.9f);
        EXPECT_FALSE(c.shown("pnl_SpinAgain"));
        EXPECT_FALSE(c.shown("RateBox"));
        c.harness().run_seconds(0.2f);
        EXPECT_EQ(c.shown("pnl_SpinAgain"), k.spin_panel) << k.spinad << k.trip_running;
        EXPECT_EQ(c.shown("RateBox"), k.rate_box) << k.spinad << k.trip_running;
        EXPECT_EQ(c.harness().times_played("audio/reward/spin_again.ogg"), k.spin_panel ? 1 : 0);
    }
}

TEST(Collection, SpinAgainOncePerTripThenOnlyCloses) {
    Collection c;
    c.settings().set_int("spinad", 0);
    c.win(5);
    c.enter();
    c.until_arrival();
    ASSERT_TRUE(c.run_until(
        "the offer shows", [&] { return c.shown("pnl_SpinAgain"); }, frames(4.2f)));
    c.tap("btn_spinAgain");
    // The button acts after a short delay: nothing has changed at 0.15 s, and the wheel must be
    // open by about 0.35 s. The turn is marked as used with the change of scene and not at the
    // press.
    c.harness().run_seconds(0.15f);
    EXPECT_TRUE(c.in_scene(scene));
    EXPECT_EQ(c.settings().get_int("spinad"), 0);
    ASSERT_TRUE(c.run_until(
        "the wheel opens again", [&] { return c.in_scene("reward"); }, frames(0.2f)));
    EXPECT_EQ(c.settings().get_int("spinad"), 1);
    EXPECT_EQ(c.world().scenes().active_scene_index(), scr_SpinPanal::wheel_scene_index);

    // With the turn used, the button only closes its panel.
    c.enter();
    // The panel is switched on by hand, because with spinad at 1 the scene brings the rating box
    // instead.
    c.object("pnl_SpinAgain").set_active(true);
    c.tap("btn_spinAgain");
    // Longer than the 0.35 s in which the first press opened the wheel, so a load still pending
    // would show.
    c.harness().run_seconds(0.5f);
    EXPECT_FALSE(c.shown("pnl_SpinAgain"));
    EXPECT_TRUE(c.in_scene(scene));
}

TEST(Collection, AGiftOrEntryThatMatchesNoToyGivesALogLineAndNoReveal) {
    Collection c;
    c.settings().set_string("gift", "no such toy");
    c.enter();
    EXPECT_TRUE(c.harness().logged("\"no such toy\" is no toy of the chart"));
    // An unknown toy belongs to no region, so the target is 0, which is none of the three page
    // heights.
    EXPECT_FLOAT_EQ(c.chart_target(), 0);
    c.harness().run_seconds(3);
    EXPECT_FALSE(c.gift().ScaleDown);
    EXPECT_EQ(c.counts(), counts_with({}));

    // An entry whose name is no letter and number: logged, its stars left alone.
    Collection d;
    const std::string won = d.toy(4);
    d.object("T4").set_name("Teddy");
    d.settings().set_string("gift", won);
    // Start is called by hand because the scene is already open, and loading it again would bring
    // back the name T4.
    d.component<scr_giftAssign>("gift").start();
    EXPECT_TRUE(d.harness().logged("\"Teddy\" is not a letter and a number"));
    EXPECT_FALSE(d.gift().revealing());
}

TEST(Collection, TheMakersLinksStayHiddenWithoutLinks) {
    Collection c;
    c.enter();
    EXPECT_FALSE(c.shown("self_ads_panel"));
    // With no link set, asking for one is logged and the parents' gate stays closed, since there
    // is nothing to let through.
    c.component<selfAds>("self_ads").gotURL(0);
    EXPECT_TRUE(c.harness().logged("no link 0"));
    EXPECT_FALSE(c.shown("ParentGateway_Canvas"));
}

TEST(Collection, TheMakersLinksShowOncePerRunAndOpenOnlyThroughTheGate) {
    testing_support::Harness h;
    std::vector<std::string> opened;
    // The opener collects addresses in a list, so no browser starts and a link opened too early
    // can be seen.
    h->service<engine::Platform>().set_url_opener_for_tests(
        [&](const std::string& url) { opened.push_back(url); });
    // The game ships no store links yet.
    h->service<OutsideLinks>().set_link_for_tests(OutsideLinks::store_rating,
                                                  "https://store.test/rate");
    engine::Object& gate = h->create_object("gate");
    gate.add_component<Parentalgate>();
    gate.set_active(false);
    // The flag is class-wide and outlives the scene. It is cleared before and after, so this test
    // does not depend on others or affect them.
    datamanager::SelfAdsShown = false;
    std::vector<engine::Object*> panels;
    std::vector<selfAds*> offers;
    // Two offers play two visits of one run. The step inside the loop lets the first show its
    // panel and mark it as shown before the second exists. One set link out of two is enough for
    // the panel.
    for (int visit = 0; visit < 2; ++visit) {
        engine::Object& panel = h->create_object("panel" + std::to_string(visit));
        auto* offer = h->create_object("offer" + std::to_string(visit)).add_component<selfAds>();
        offer->URLs = {"store_page_ios", "store_rating"};  // the first is unset
        offer->parentAd = &panel;
        h.step();
        panels.push_back(&panel);
        offers.push_back(offer);
    }
    EXPECT_TRUE(panels[0]->active_self()) << "the first visit of the run";
    EXPECT_FALSE(panels[1]->active_self()) << "later visits";
    offers[0]->gotURL(1);
    // Choosing a link has to bring up the gate and no more. The list stays empty because nobody
    // has passed the gate yet.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(gate.active_self()) << "the gate comes first";
    datamanager::SelfAdsShown = false;
}

TEST(Collection, AnOlderShorterCountFileGrowsSoALateToyIsCounted) {
    // Ten entries end at toy 9, so a win of toy 14 has no place in the old file. The record must
    // grow to its full 24 and keep the 3 wins of toy 2, which comparing whole lists proves.
    std::vector<std::int32_t> old(10, 0);
    old[2] = 3;
    Collection c(old);
    c.win(14);
    c.enter();
    c.until_arrival();
    std::vector<std::int32_t> expected = counts_with({{2, 3}, {14, 1}});
    EXPECT_EQ(c.counts(), expected);
    EXPECT_EQ(c.stars(2), 3);
}

}  // namespace
