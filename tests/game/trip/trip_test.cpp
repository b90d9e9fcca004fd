// The trip controller on the real store floor: one controller for the whole trip, the draw
// of six departments, goods added to the cart, and the trip reset.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/floor/scr_gotoBilling.h"
#include "game/floor/scr_tab.h"
#include "game/rewards/Player.h"
#include "game/trip/scr_clearPreaf.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/game/floor/floor_fixture.h"

namespace {

using floor_test::Floor;

// Counts the trip controllers in the world by object name; each match adds 1. More than one would
// mean that a floor load had added a second controller beside the first.
int trip_objects(engine::World& w) {
    std::vector<engine::Object*> all;
    w.collect_objects(all, true);
    int n = 0;
    for (engine::Object* o : all) n += o->name() == "level_ctrl";
    return n;
}

// Leaves a trip half done, comes back to the floor twice and checks that the controller, its cart
// and its list are the ones from before.
TEST(TripController, AnotherFloorLoadKeepsTheFirstTripAndWritesExpOnce) {
    Floor f;
    f.load();
    EXPECT_EQ(f.w().settings().get_int("exp"), 1);
    scr_level_ctrl* first = &f.trip();
    EXPECT_EQ(scr_level_ctrl::inst_level_ctrl.get(), first);
    // listed(false) gives the departments still to visit and listed(true) the finished ones, so a
    // fresh trip has six in the first and the item added below moves one to the second.
    const std::vector<std::string> listed = f.listed(false);
    ASSERT_EQ(listed.size(), 6u);
    const engine::Sprite* good = f.w().assets().sprite("art/toys/Toys Sprite_10.svg");
    ASSERT_TRUE(scr_level_ctrl::add_goods_to_cart(f.w(), good, 1, nullptr, listed[2]));
    // Removed so that a second write would show: if a later floor load set it again, the key would
    // be back.
    f.w().settings().delete_key("exp");

    for (int visit = 0; visit < 2; ++visit) {
        f.come_back("Player_Trolly", "12", "1");
        EXPECT_EQ(trip_objects(f.w()), 1) << visit;
        // The same address means the very same component lived through the load, not a copy with
        // equal contents.
        EXPECT_EQ(&f.trip(), first) << visit;
        EXPECT_FALSE(f.w().settings().has_key("exp")) << visit;
        EXPECT_EQ(f.trip().cart_item.size(), 1u);
        EXPECT_EQ(f.listed(true), std::vector<std::string>{listed[2]});
        std::vector<std::string> open = f.listed(false);
        // Six were listed and one is finished, so five stay open; the set makes sure that they are
        // five different names.
        EXPECT_EQ(std::set<std::string>(open.begin(), open.end()).size(), 5u);
    }
}

TEST(TripController, SixDifferentDepartmentsWhateverTheRandomSourceGives) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Floor f(seed);
        f.load();
        scr_level_ctrl& trip = f.trip();
        ASSERT_GE(trip.lvl_details.size(), 6u);
        int active = 0;
        for (const lvlDetails& d : trip.lvl_details) {
            active += d.active;
            // rfind with position 0 looks only at the start of the name, so this asks for the
            // prefix "img_".
            EXPECT_EQ(d.name.rfind("img_", 0), 0u) << d.name;
            EXPECT_NE(d.img, nullptr) << d.name;
            EXPECT_FALSE(d.finish);
        }
        EXPECT_EQ(active, 6) << "seed " << seed;
        // Six different indices, all of them marked active, against exactly six active records:
        // the drawn list and the flags must name the same departments.
        std::set<int> drawn(trip.activ_level.begin(), trip.activ_level.end());
        EXPECT_EQ(drawn.size(), 6u) << "seed " << seed;
        for (int k : trip.activ_level)
            EXPECT_TRUE(trip.lvl_details[static_cast<std::size_t>(k)].active);
        // The tablet is switched on by the draw.
        EXPECT_TRUE(f.component<scr_tab>("tab").enabled());
    }
}

// Sets the records by hand for each case and asks fn_billing() directly, so the outcome depends on
// the flags alone and not on the draw.
TEST(TripController, TheCheckoutOpensOnlyWhenEveryListedDepartmentIsFinished) {
    struct Case {
        const char* what;
        int listed;           // records on the list
        int listed_finished;  // of those, finished
        int extra_finished;   // finished records off the list
        bool opens;
    };
    // A bare count of finished records would open the checkout for five of six plus one off the
    // list, as that also makes six. An empty list must stay shut too, although no listed
    // department is unfinished.
    const Case cases[] = {
        {"all six listed finished", 6, 6, 0, true},
        {"five of six", 6, 5, 0, false},
        {"five of six and one off the list", 6, 5, 1, false},
        {"all six and one off the list", 6, 6, 1, true},
        {"nothing listed", 0, 0, 0, false},
        {"nothing listed, one finished", 0, 0, 1, false},
    };
    for (const Case& k : cases) {
        Floor f;
        f.load();
        std::vector<lvlDetails>& records = f.trip().lvl_details;
        // Seven are needed so that the groups never overlap: the listed records take indices 0 to
        // 5 and the extra one is taken from the end, at index 6 or later.
        ASSERT_GE(records.size(), 7u);
        // Clears what the load has drawn, so that only the flags of this case count.
        for (lvlDetails& d : records) d.active = d.finish = false;
        for (int i = 0; i < k.listed; ++i) {
            records[static_cast<std::size_t>(i)].active = true;
            // The first listed_finished records are finished: with 6 and 5, indices 0 to 4 are and
            // index 5 is not.
            records[static_cast<std::size_t>(i)].finish = i < k.listed_finished;
        }
        for (int i = 0; i < k.extra_finished; ++i)
            records[records.size() - 1 - static_cast<std::size_t>(i)].finish = true;
        f.trip().fn_billing();
        // The cabin being busy is the sign that the checkout has started.
        EXPECT_EQ(f.component<scr_gotoBilling>("bill cabin").busy(), k.opens) << k.what;
    }
}

TEST(AddGoods, OneItemPerCallAndEveryRecordOfTheLevelFinished) {
    Floor f;
    f.load();
    std::vector<lvlDetails>& records = f.trip().lvl_details;
    // Two records of one level name, one of them off the list.
    records[1].name = records[0].name;
    records[0].active = false;
    records[1].active = true;
    const std::string level(scr_level_ctrl::level_name_of(records[0]));
    const engine::Sprite* good = f.w().assets().sprite("art/toys/Toys Sprite_10.svg");
    const engine::AudioClip* voice = f.w().assets().clip("audio/floor/wrong.ogg");

    ASSERT_TRUE(scr_level_ctrl::add_goods_to_cart(f.w(), good, 0.7f, voice, level));
    ASSERT_TRUE(scr_level_ctrl::add_goods_to_cart(f.w(), nullptr, 1.3f, nullptr, level));
    // A level name that matches no record still puts an item in the cart; it only finishes
    // nothing, which the count of two below confirms.
    ASSERT_TRUE(scr_level_ctrl::add_goods_to_cart(f.w(), good, 1, nullptr, "no such level"));
    const std::vector<CartItem>& cart = f.trip().cart_item;
    ASSERT_EQ(cart.size(), 3u);
    EXPECT_EQ(cart[0].img, good);
    EXPECT_EQ(cart[0].aud, voice);
    EXPECT_EQ(cart[0].size, 0.7f);
    EXPECT_FALSE(cart[0].inside);
    EXPECT_EQ(cart[1].size, 1.3f);
    // Both records that share the name are finished, on the list or off it, and no others.
    int finished = 0;
    for (const lvlDetails& d : records) finished += d.finish;
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(records[0].finish);
    EXPECT_TRUE(records[1].finish);
    // Finishing a record does not put it on the list.
    EXPECT_FALSE(records[0].active);

    // A department entered with no trip running adds nothing and says so.
    testing_support::Harness lone;
    // This world has had no floor loaded, so it holds no controller to take the goods; the call
    // returns false and the log names the level.
    EXPECT_FALSE(scr_level_ctrl::add_goods_to_cart(lone.world(), good, 1, nullptr, level));
    EXPECT_TRUE(lone.logged(level));
}

TEST(TripReset, ForgetsTheCartAndGiftKeepsExpAndTheNextFloorStartsANewTrip) {
    Floor f;
    f.load();
    ASSERT_TRUE(scr_level_ctrl::add_goods_to_cart(f.w(), nullptr, 1, nullptr, f.listed(false)[0]));
    engine::Settings& s = f.w().settings();
    // The values do not matter here, only that the keys exist before the reset.
    for (const char* key : {"cart_name", "player_x", "player_scale"}) s.set_string(key, "x");
    // A gift the chart never showed (the game was closed after the wheel): counted, then
    // forgotten.
    Player& store = *f.w().create_object("PlayerObjectCountDataSet").add_component<Player>();
    s.set_string("gift", "Toys Sprite_12");
    // The number that the count is checked under below: one gift of toy 3 must raise the count of
    // item 3 to 1.
    s.set_int("gift_toy", 3);

    f.w().create_object("reset").add_component<scr_clearPreaf>();
    // The reset does its work once the world steps, so the checks have to come after this.
    f.h().step();
    for (const char* key : {"cart_name", "player_x", "player_scale", "gift"}) {
        EXPECT_FALSE(s.has_key(key)) << key;
        EXPECT_EQ(s.get_string(key), "") << key;
    }
    EXPECT_FALSE(s.has_key("gift_toy"));
    EXPECT_EQ(store.ReturnTheItemCount(3), 1);
    EXPECT_TRUE(s.has_key("exp"));
    EXPECT_EQ(trip_objects(f.w()), 0);
    // The static handle must let go of the destroyed controller as well, or the next floor would
    // take the old trip for a running one.
    EXPECT_FALSE(scr_level_ctrl::inst_level_ctrl);

    // Removed again so that the next load has to write it. A trip that goes on leaves the key
    // alone, so its return shows that a new trip began.
    s.delete_key("exp");
    f.load();
    EXPECT_EQ(s.get_int("exp"), 1);
    EXPECT_TRUE(f.trip().cart_item.empty());
    EXPECT_EQ(f.listed(false).size(), 6u);
    EXPECT_EQ(f.component<scr_tab>("tab").stage, "scale_up");
}

}  // namespace
