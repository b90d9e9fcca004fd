// The department item counters: the class-wide count, the limit, the leave that runs once per
// visit, and what each member does when it leaves.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "game/counters/PopUpPanelAddTheList.h"
#include "game/counters/SCW_Beverage.h"
#include "game/counters/SCW_Candy.h"
#include "game/counters/SceneChangeWait.h"
#include "game/loading/LoadingScriptController.h"
#include "game/shelf/Game_CtrlProducts.h"
#include "game/shelf/SCW_Product.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"

namespace {

// A trip controller with one record per level name, none finished.
scr_level_ctrl& make_trip(testing_support::Harness& h, std::vector<std::string> levels) {
    auto* trip = h->create_object("level_ctrl").add_component<scr_level_ctrl>();
    // The controller has its first frame before the records go in, so its start-up cannot act on
    // them.
    h.step();
    for (const std::string& level : levels) {
        lvlDetails record;
        // Records carry the level name behind an "img_" prefix, and level_name_of gives it back
        // without: "img_cake" is found as "cake".
        record.name = "img_" + level;
        record.active = true;
        record.img = h->assets().sprite("art/departments/lvl_toys_1.svg");
        trip->lvl_details.push_back(record);
    }
    // The controller lives in the harness's world, so the reference is good only while that
    // harness exists.
    return *trip;
}

const lvlDetails& record_of(scr_level_ctrl& trip, std::string_view level) {
    for (const lvlDetails& d : trip.lvl_details)
        if (scr_level_ctrl::level_name_of(d) == level) return d;
    // The function returns a reference and so has no empty answer to give; a wrong level name ends
    // the test with an exception.
    throw std::runtime_error("no record");
}

struct Member {
    const char* name;
    // Adds the member to the first object, gives it the second as the one to show on leaving, and
    // returns it as the shared base type, so that one loop can drive them all.
    std::function<DepartmentItemCounter*(engine::Object&, engine::Object& shown)> make;
    // Seconds between the step that reaches the limit and the moment the object is shown.
    float wait;
    const char* level;  // "" when the member puts nothing into the cart
    float size;
};

// Loads the same path as the make functions do. The test compares the pictures by address, which
// relies on one path giving one sprite.
const engine::Sprite* good_picture(testing_support::Harness& h) {
    return h->assets().sprite("art/makeup/makeup_bag.svg");
}

}  // namespace

TEST(ItemCounter, EachMemberLeavesOnceAtItsLimitAndAddsItsGoodOnce) {
    const Member members[] = {
        {"SCW_Candy",
         [](engine::Object& o, engine::Object& shown) {
             auto* c = o.add_component<SCW_Candy>();
             c->obj = &shown;
             c->sprCandy = o.world().assets().sprite("art/makeup/makeup_bag.svg");
             return c;
         },
         1.5f, "Candy cabin", 0.15f},
        {"SceneChangeWait",
         [](engine::Object& o, engine::Object& shown) {
             auto* c = o.add_component<SceneChangeWait>();
             c->obj = &shown;
             c->sprBevco = o.world().assets().sprite("art/makeup/makeup_bag.svg");
             // Looks the object up by name, so the loop has to create "aud_pack" before it calls
             // make.
             c->aud = o.world().find("aud_pack")->get_component<engine::AudioSource>();
             return c;
         },
         1.5f, "COSMETICS_cabin-01", 0.5f},
        {"SCW_Beverage",
         [](engine::Object& o, engine::Object& shown) {
             auto* c = o.add_component<SCW_Beverage>();
             // This member is given no picture, and its cart is expected to stay empty even though
             // the trip has a "Beverages_Lvl" record.
             c->obj = &shown;
             return c;
         },
         1.5f, "", 0},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        testing_support::Harness h;
        scr_level_ctrl& trip = make_trip(h, {"Candy cabin", "COSMETICS_cabin-01", "Beverages_Lvl"});
        engine::Object& pack_voice = h->create_object("aud_pack");
        auto* voice = pack_voice.add_component<engine::AudioSource>();
        voice->clip = h->assets().clip("audio/makeup/wow.ogg");
        engine::Object& shown = h->create_object("way_back");
        // Hidden at first, so that its being shown marks the leave.
        shown.set_active(false);
        DepartmentItemCounter* counter = m.make(h->create_object("counter"), shown);
        h.step();

        counter->Increase();
        // Waits half a second longer than a leave takes, so a leave begun one step too early would
        // be caught here.
        h.run_seconds(m.wait + 0.5f);
        EXPECT_FALSE(shown.active_self()) << "the first step only counts";
        EXPECT_FALSE(counter->leaving());

        // The second step reaches the limit and starts the wait.
        counter->Increase();
        counter->Increase();  // past the limit: counted, nothing more
        EXPECT_EQ(counter->count(), 3);
        // With a wait of 1.5 s this stops at 1.4 s, and the next run goes on to 1.6 s, so the
        // leave must fall between the two.
        h.run_seconds(m.wait - 0.1f);
        EXPECT_FALSE(shown.active_self()) << "shown before the wait";
        h.run_seconds(0.2f);
        EXPECT_TRUE(shown.active_self());
        // Long enough for a second leave, had the third step begun one, to add another good before
        // the cart is counted.
        h.run_seconds(m.wait + 0.5f);
        // The first character of an empty string is the terminating zero, which counts as false
        // and selects the branch without a good.
        if (*m.level) {
            ASSERT_EQ(trip.cart_item.size(), 1u) << "one good, however many steps";
            EXPECT_EQ(trip.cart_item[0].img, good_picture(h));
            EXPECT_FLOAT_EQ(trip.cart_item[0].size, m.size);
            // SCW_Candy is handed no source by its make function, yet its good must carry the same
            // clip as the one from SceneChangeWait, so it has to get at the pack's voice by
            // itself.
            EXPECT_EQ(trip.cart_item[0].aud, voice->clip);
            EXPECT_TRUE(record_of(trip, m.level).finish);
        } else {
            EXPECT_TRUE(trip.cart_item.empty());
        }
    }
}

TEST(ItemCounter, CountersOfOneClassCountTogetherAndALateOneKeepsTheCountUntilTheNextVisit) {
    testing_support::Harness h;
    h->scenes().set_build_list({"a", "b"});
    engine::Object& shown = h->create_object("way_back");
    shown.set_active(false);
    auto* first = h->create_object("first").add_component<SCW_Beverage>();
    first->obj = &shown;
    h.step();
    first->Increase();
    // The count is a static member of the class, which is why counters on different objects share
    // it.
    EXPECT_EQ(SCW_Beverage::i, 1);

    // A counter that wakes up in the middle of the visit does not wipe the step counted.
    engine::Object& late_object = h->create_object("late");
    auto* late = late_object.add_component<SCW_Beverage>();
    late->obj = &shown;
    h.step();
    EXPECT_EQ(late->count(), 1);
    // This is the second step in all but the first on this object; it reaches the limit only
    // because the count is shared.
    late->Increase();
    // Just over the 1.5 s that this class waits before it leaves.
    h.run_seconds(1.6f);
    EXPECT_TRUE(shown.active_self()) << "two steps, one on each counter, reach the limit";

    // Another class keeps its own count.
    auto* candy = h->create_object("candy").add_component<SCW_Candy>();
    // The beverage count stands at 2 by now, so a count kept in the common base would show here.
    h.step();
    EXPECT_EQ(candy->count(), 0);

    // A new visit of a scene starts from 0.
    testing_support::Harness other;
    // The first harness is still alive and statics outlast any world, so the 0 must come from the
    // start of a new visit and not from fresh memory.
    auto* next = other->create_object("next").add_component<SCW_Beverage>();
    other.step();
    EXPECT_EQ(next->count(), 0);
    // The leave that ran in the first world must not carry over either, or this counter could
    // never leave.
    EXPECT_FALSE(next->leaving());
}

TEST(ItemCounter, TheDailyProductsCounterLogsResetsAndTakesOneWayBackToTheFloor) {
    for (bool with_loader : {true, false}) {
        SCOPED_TRACE(with_loader ? "with its loader screen" : "without a loader screen");
        testing_support::Harness h;
        h->scenes().load_build_list();
        // The setting holds the name of the chosen cart, matching the object made next, so that
        // the counter can find whose sound to turn on.
        h->settings().set_string("cart_name", "Player_Trolly");
        engine::Object& cart = h->create_object("Player_Trolly");
        h->keep_alive(cart);  // unlike the floor's cart, so that it can be watched here
        engine::Ref<engine::AudioSource> cart_voice = cart.add_component<engine::AudioSource>();
        // The sound and the door's box both start switched off, so that turning them on can be
        // seen.
        cart_voice->set_enabled(false);
        engine::Object& shelf = h->create_object("shelf");
        engine::Object& door = h->create_object("Bevobj");
        auto* box = door.add_component<engine::BoxCollider2D>();
        box->set_enabled(false);
        engine::Object& loader = h->create_object("loader");
        loader.set_active(false);
        auto* screen = loader.add_component<LoadingScriptController>();
        screen->chl = 2;
        auto* counter = h->create_object("counter").add_component<SCW_Product>();
        counter->obj = &shelf;
        counter->Bevobj1 = &door;
        // In the second run the reference stays null, which is how the counter learns that it has
        // no loader screen.
        if (with_loader) counter->callloading = &loader;
        h.step();

        counter->Increase();
        EXPECT_TRUE(h.logged("inc i=1"));
        // Without the reset, the next step would be the second and would start the leave.
        counter->fn_reset();
        counter->Increase();
        EXPECT_TRUE(h.logged("inc i=1")) << "counted again from 0 after the reset";
        // Longer than the one second a leave takes, so a leave begun by mistake would have hidden
        // the shelf by now.
        h.run_seconds(1.2f);
        EXPECT_TRUE(shelf.active_self()) << "the reset made a second step necessary";
        counter->Increase();
        EXPECT_TRUE(h.logged("inc i=2"));

        // The frames stepped below lead to a scene change, and only the cart was marked to be kept
        // alive, so these objects are followed through Refs.
        engine::Ref<engine::Object> shelf_ref(&shelf), screen_object(&loader);
        engine::Ref<engine::BoxCollider2D> door_box(box);
        // Stops on the very frame the shelf hides. The door and the loader are then checked before
        // the floor, due half a second later, replaces the scene. The cap of 70 frames is a little
        // over one second.
        for (int f = 0; f < 70 && shelf_ref->active_self(); ++f) h.step();
        EXPECT_FALSE(shelf_ref->active_self()) << "a second after the limit";
        EXPECT_TRUE(door_box->enabled());
        EXPECT_EQ(screen_object->active_self(), with_loader);
        // With its loader screen the floor comes from the loader alone; without one it is
        // loaded half a second later, after the chosen cart's sound is on again.
        for (int f = 0; f < 40 && !h->scenes().active_scene_name().empty() &&
                        h->scenes().active_scene_name() != "Cart_Selection+MainLevel";
             ++f)
            h.step();
        // Goes on for a while after the floor is reached, to see that it remains the active scene.
        h.step(40);
        EXPECT_EQ(h->scenes().active_scene_name(), "Cart_Selection+MainLevel");
        EXPECT_EQ(cart_voice->enabled(), !with_loader);
        // Counts log lines that report a failed load, not the loads themselves; each comparison
        // adds 0 or 1.
        int floor_loads = 0;
        for (const std::string& line : h->log().lines())
            floor_loads += line.find("could not be loaded") != std::string::npos;
        EXPECT_EQ(floor_loads, 0);
    }
}

TEST(ProductsLayout, ADrawArrangesItsPairOfGroupsAndClearsTheShelf) {
    // The numbers are indices from 0, so {0, 7} stands for Bevco_1 and Bevco_8. The first eight
    // groups pair from the outside in, the last four as neighbours, and each group belongs to
    // exactly one pair.
    const int expected_pairs[6][2] = {{0, 7}, {1, 6}, {2, 5}, {3, 4}, {8, 9}, {10, 11}};
    bool seen[6] = {};
    // Fixed seeds make the draws repeat from run to run; thirty of them are enough for each of the
    // six pairs to turn up.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        testing_support::Harness h(seed);
        // The parent has a renderer as well as its child, which lets the test show that only the
        // child is hidden.
        engine::Object& yes = h->create_object("Shelf_Gen_Products_YES");
        yes.add_component<engine::SpriteRenderer>();
        engine::Object& yes_good = h->create_object("good", &yes);
        yes_good.add_component<engine::SpriteRenderer>();
        engine::Object& no = h->create_object("Products_NO_Btn");
        engine::Object& no_good = h->create_object("good", &no);
        no_good.add_component<engine::SpriteRenderer>();
        no_good.set_active(false);

        // Twelve groups of three, entry 1 shown and entries 0 and 2 hidden to begin with.
        engine::Object& holder = h->create_object("layout");
        // Kept asleep until its groups are filled, because the draw happens as the object wakes;
        // the checks follow without a single frame between.
        holder.set_active(false);
        auto* layout = holder.add_component<Game_CtrlProducts>();
        // Gives the twelve separate members an index, with entry g standing for Bevco_(g+1).
        Game_CtrlProducts::Group* groups[12] = {
            &layout->Bevco_1, &layout->Bevco_2,  &layout->Bevco_3,  &layout->Bevco_4,
            &layout->Bevco_5, &layout->Bevco_6,  &layout->Bevco_7,  &layout->Bevco_8,
            &layout->Bevco_9, &layout->Bevco_10, &layout->Bevco_11, &layout->Bevco_12};
        std::vector<std::vector<engine::Object*>> entries(12);
        for (int g = 0; g < 12; ++g)
            for (int e = 0; e < 3; ++e) {
                engine::Object& o = h->create_object("g" + std::to_string(g));
                o.set_active(e == 1);
                entries[g].push_back(&o);
                groups[g]->emplace_back(&o);
            }
        holder.set_active(true);

        EXPECT_FALSE(yes_good.active_self());
        EXPECT_TRUE(yes.active_self()) << "the named object itself stays";
        EXPECT_FALSE(no_good.active_self()) << "only active objects are found";
        EXPECT_TRUE(h.logged("\"panel\"")) << "a missing object is logged with its name";
        int arranged = 0, pair = -1;
        for (int g = 0; g < 12; ++g) {
            // The exact reverse of the starting pattern. A group changed only in part is neither
            // on nor untouched, and fails the check below.
            const bool on = entries[g][0]->active_self() && !entries[g][1]->active_self() &&
                            entries[g][2]->active_self();
            const bool untouched = !entries[g][0]->active_self() && entries[g][1]->active_self() &&
                                   !entries[g][2]->active_self();
            EXPECT_TRUE(on || untouched) << "group " << g;
            arranged += on;
            // A pair is recognised by its first group alone; the check after the loop then
            // confirms that its second group is on too.
            for (int p = 0; p < 6; ++p)
                if (on && expected_pairs[p][0] == g) pair = p;
        }
        EXPECT_EQ(arranged, 2) << "seed " << seed;
        // Fatal, because pair is used as an index next and -1 would read outside the table.
        ASSERT_GE(pair, 0) << "seed " << seed;
        EXPECT_TRUE(entries[expected_pairs[pair][1]][0]->active_self());
        // Collected over all seeds and judged after the last one.
        seen[pair] = true;
        layout->call_Panel2();
        EXPECT_TRUE(h.logged("AAAa"));
    }
    for (int p = 0; p < 6; ++p) EXPECT_TRUE(seen[p]) << "pair " << p << " never drawn";
}

TEST(OtherDepartmentsPanel, FillsTheListWithTheTripsOtherDepartmentsAndPlaysOnWithoutATrip) {
    for (bool with_trip : {true, false}) {
        SCOPED_TRACE(with_trip ? "in a trip" : "without a trip");
        testing_support::Harness h;
        if (with_trip) {
            scr_level_ctrl& trip = make_trip(h, {"COSMETICS_cabin-01", "cabin", "cake"});
            // Index 2 is "cake", since make_trip adds the records in the order they are given.
            trip.lvl_details[2].finish = true;
        }
        engine::Object& content = h->create_object("Content");
        std::vector<engine::Object*> rows;
        for (int r = 0; r < 3; ++r) {
            engine::Object& panel = h->create_object("panel_" + std::to_string(r), &content);
            panel.add_component<engine::SpriteRenderer>()->sprite =
                h->assets().sprite("art/ui/list_slot.svg");
            // The slot starts without a picture, so a picture found later proves that the row was
            // filled.
            h->create_object("slot", &panel).add_component<engine::SpriteRenderer>();
            // The check mark starts with a picture and enabled, so the panel has to switch it off
            // for a department that is not finished.
            h->create_object("check", &panel).add_component<engine::SpriteRenderer>()->sprite =
                h->assets().sprite("art/ui/check_mark.svg");
            rows.push_back(&panel);
        }
        auto* panel = h->create_object("list").add_component<PopUpPanelAddTheList>();
        // Names the department the player is in, which is left out of the list. Of the three
        // records, "cabin" goes to row 0 and "cake" to row 1, and row 2 has nothing to show.
        panel->LevelName = "COSMETICS_cabin-01";
        h.step();
        auto slot = [&](int r) {
            return rows[r]->find_child("slot")->get_component<engine::SpriteRenderer>();
        };
        auto check = [&](int r) {
            return rows[r]->find_child("check")->get_component<engine::SpriteRenderer>();
        };
        if (with_trip) {
            EXPECT_NE(slot(0)->sprite, nullptr);
            EXPECT_FALSE(check(0)->enabled()) << "the dress-up is not finished";
            EXPECT_NE(slot(1)->sprite, nullptr);
            EXPECT_TRUE(check(1)->enabled()) << "the cake is finished";
            EXPECT_FALSE(rows[2]->active_self()) << "an empty row is hidden";
        } else {
            // With no trip there are no departments to list, so the rows are all hidden and the
            // scene goes on.
            for (int r = 0; r < 3; ++r) EXPECT_FALSE(rows[r]->active_self());
        }
    }
}
