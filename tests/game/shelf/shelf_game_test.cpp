// The shelf picking game of the toys and daily products departments, played in their scenes.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/particle_system.h"
#include "game/shelf/scr_blink.h"
#include "tests/game/shelf/shelf_fixture.h"
#include "tests/support/scratch_content.h"
#include "tests/support/store_driver.h"

using namespace shelf_test;

namespace {

// A trip in mixed states: the two shelf departments are open, the cabin is already finished and
// the cake is not active, so a test can see that finishing one department leaves the other records
// as they were. The order matters: the daily products record is read as lvl_details[1] below.
const std::vector<TripRecord> trip_with_both = {
    {"img_Level--6---TOYS100", "art/departments/lvl_toys_1.svg", true, false},
    {"img_General_Products", "art/departments/lvl_daily_1.svg", true, false},
    {"img_cabin", "art/departments/lvl_dress_1.svg", true, true},
    {"img_cake", "art/departments/lvl_cake_1.svg", false, false},
    {"img_Veggis", "art/departments/lvl_veg_2.svg", true, false},
};

}  // namespace

// Runs ten fixed seeds in each department, so the draw is tried widely and a failure can be
// repeated from the seed in the trace.
TEST(ShelfTargets, TwoDifferentGoodsNeverTheFirstAndOnlyTheFirstPulsesAtOnce) {
    for (const Department* d : {&toys, &daily}) {
        for (std::uint32_t seed : {1u, 2u, 3u, 7u, 11u, 19u, 42u, 77u, 123u, 999u}) {
            SCOPED_TRACE(std::string(d->scene) + " seed " + std::to_string(seed));
            ShelfScene s(*d, seed);
            auto t = s.targets();
            ASSERT_EQ(t.size(), 2u);
            EXPECT_NE(t[0], t[1]);
            EXPECT_NE(t[0]->name(), d->first_good);
            EXPECT_NE(t[1]->name(), d->first_good);
            for (auto& slot : s.game().places) {
                // The list may hold rows that are not the shelf's own; targets() skips them by the
                // same name.
                if (slot->object().name() == "item") {
                    // A row's picture stands at 0.7 * 1.1 = 0.77.
                    EXPECT_FLOAT_EQ(slot->object().transform.scale.x, 0.7f * 1.1f);
                }
            }

            EXPECT_NE(t[0]->get_component<scr_blink>(), nullptr);
            EXPECT_EQ(t[1]->get_component<scr_blink>(), nullptr);
            // These two runs bracket the moment the second good gets its pulse: not yet after 7.3
            // s, but there by 7.6 s.
            s.harness().run_seconds(7.3f);
            EXPECT_EQ(t[1]->get_component<scr_blink>(), nullptr);
            s.harness().run_seconds(0.3f);
            EXPECT_NE(t[1]->get_component<scr_blink>(), nullptr);
            // Counted over the whole shelf, so a pulse put on a good that is not on the list would
            // show as a third.
            int pulsing = 0;
            for (const auto& good : s.object("btn").children())
                pulsing += good->get_component<scr_blink>() != nullptr;
            EXPECT_EQ(pulsing, 2);
        }
    }
}

// A child who does not find the first good is shown it soon: it swells within six seconds of
// the shelf opening, and again a few seconds after.
TEST(ShelfTargets, TheFirstGoodUntouchedSwellsWithinSixSecondsAndAgainSoonAfter) {
    for (const Department* d : {&toys, &daily}) {
        SCOPED_TRACE(d->scene);
        ShelfScene s(*d, 2);
        const engine::Object& first = *s.targets()[0];
        // Read one frame after the scene opens, while the pulse is still in its first rest, so
        // this is the true resting size.
        const float resting = first.transform.scale.x;
        // Looks at every frame, because a swell is over quickly and a check at the end of the time
        // could miss it. A pulse grows a good by a tenth, so 5% over the resting size is passed on
        // the way up. The loop runs its full time even after a swell, which keeps the next window
        // at a fixed place: 0 to 6 s, then 8 to 14 s.
        auto swells_within = [&](float seconds) {
            bool swelled = false;
            for (int f = 0; f < testing_support::frames(seconds); ++f) {
                s.harness().step();
                swelled |= first.transform.scale.x > resting * 1.05f;
            }
            return swelled;
        };
        EXPECT_TRUE(swells_within(6)) << "the first hint";
        s.harness().run_seconds(2);  // the pulse winds down
        EXPECT_TRUE(swells_within(6)) << "the next hint";
    }
}

namespace {

// A list of two own rows over a shelf of `goods` toys (Toys Sprite_10, _11, ...).
void mini_shelf(testing_support::ScratchContent& dir, int goods) {
    // The scene has to be in the build list, which asked_on() loads before it opens "mini" by
    // name.
    dir.write("scenes/build_list.json", R"({"scenes": ["mini"]})");
    std::string shelf;
    // Good i is named g<i> and wears sprite 10 + i, so three goods wear _10, _11 and _12. The
    // comma goes before every good but the first, which keeps the JSON valid for any count.
    for (int i = 0; i < goods; ++i)
        shelf +=
            std::string(i ? ", " : "") + R"({"name": "g)" + std::to_string(i) +
            R"(", "components": [{"type": "SpriteRenderer", "sprite": "art/toys/Toys Sprite_)" +
            std::to_string(10 + i) + R"(.svg"}]})";
    // The rows start with a SpriteRenderer but no sprite, so a row that gets no good keeps a null
    // sprite, which asked_on() reports as "".
    dir.write("scenes/mini.json", R"({"objects": [
      {"name": "Content", "children": [
        {"name": "item", "components": [{"type": "SpriteRenderer"}]},
        {"name": "item", "components": [{"type": "SpriteRenderer"}]}]},
      {"name": "btn", "children": [)" +
                                      shelf + R"(]},
      {"name": "ctrl", "components": [{"type": "scr_game_ctrl"}]}]})");
    // The copy below makes the toys directory itself but not its parent, so "art" must be there
    // first.
    std::filesystem::create_directories(dir.root() / "art");
    std::filesystem::copy(MINIMART_CONTENT_DIR "/art/toys", dir.root() / "art/toys",
                          std::filesystem::copy_options::recursive);
}

// What the two rows ask for after start-up ("" for a row left empty).
std::vector<std::string> asked_on(testing_support::Harness& h) {
    h->scenes().load_build_list();
    EXPECT_TRUE(h->scenes().load_now("mini"));
    // The rows are read only after a frame has run, since the controller fills them at start-up.
    h.step();
    std::vector<std::string> asked;
    for (auto& slot : h->find("ctrl")->get_component<ShelfPickingGame>()->places)
        asked.push_back(slot->sprite ? slot->sprite->name : "");
    return asked;
}

}  // namespace

TEST(ShelfTargets, WithThreeGoodsTheSearchWrapsPastTheEndToTheSecondGood) {
    // Only goods 1 and 2 can be asked for; a draw of the last good for the second row wraps to
    // index 0, which counts as taken, and goes on to 1.
    testing_support::ScratchContent dir;
    mini_shelf(dir, 3);
    // Indexed by whether row 0 asks for _12: [0] is the order _11, _12 and [1] is _12, _11.
    bool saw_order[2] = {false, false};
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        testing_support::Harness h(seed, dir.root());
        std::vector<std::string> asked = asked_on(h);
        ASSERT_EQ(asked.size(), 2u);
        // Sorted, because either good may stand in either row; which order came up is noted
        // separately below.
        std::vector<std::string> sorted = asked;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::string>{"Toys Sprite_11", "Toys Sprite_12"}))
            << "seed " << seed;
        saw_order[asked[0] == "Toys Sprite_12"] = true;
    }
    // Both orders must turn up within the 24 seeds, or the wrap past the end might not have been
    // tried at all.
    EXPECT_TRUE(saw_order[0] && saw_order[1]);
}

TEST(ShelfTargets, AShelfTooSmallForTwoGoodsLeavesARowEmptyInsteadOfSearchingForEver) {
    // The first good is not asked for, so of two goods only _11 is left for row 0 and row 1 stays
    // empty; with one good both rows stay empty. The outcome does not depend on the seed.
    const struct {
        int goods;
        std::vector<std::string> asked;
    } cases[] = {{2, {"Toys Sprite_11", ""}}, {1, {"", ""}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.goods) + " goods");
        testing_support::ScratchContent dir;
        mini_shelf(dir, c.goods);
        for (std::uint32_t seed : {1u, 2u, 5u}) {
            testing_support::Harness h(seed, dir.root());
            EXPECT_EQ(asked_on(h), c.asked) << "seed " << seed;
            EXPECT_TRUE(h.logged("no free good")) << "seed " << seed;
        }
    }
}

TEST(ShelfTaps, AWrongGoodShowsACrossThereForOneSecondAndChangesNothingElse) {
    ShelfScene s(toys, 5);
    engine::Object* wrong_good = s.non_target();
    ASSERT_NE(wrong_good, nullptr);
    s.tap(*wrong_good);
    engine::Object& a = s.object("wrong");
    engine::Object& b = s.object("wrong1");
    // Two crosses wait off the shelf at x = -50 and either may be used, so the one that has left
    // that place is the one shown.
    engine::Object& shown = a.position().x > -49 ? a : b;
    // Only x and y are compared; the cross may lie at another depth than the good.
    EXPECT_EQ(shown.position().xy(), wrong_good->position().xy());
    EXPECT_EQ(s.harness().times_played("audio/shelf/wrong.ogg"), 1);
    EXPECT_TRUE(s.game().s_movement.empty());
    EXPECT_FALSE(s.raycaster_blocked());
    // Just over the one second, so the cross must be back at its waiting place by now.
    s.harness().run_seconds(1.05f);
    EXPECT_EQ(a.position(), (engine::Vec3{-50, 0, 0}));
    EXPECT_EQ(b.position(), (engine::Vec3{-50, 0, 0}));
    EXPECT_FALSE(s.tick_shown(0));
    EXPECT_FALSE(s.tick_shown(1));
    // A picked good has its AudioSource switched off, so one still enabled means that this good
    // was not taken as picked.
    EXPECT_TRUE(wrong_good->get_component<engine::AudioSource>()->enabled());
}

TEST(ShelfTaps, TheFlightGoesToTheMiddleRestsThenShrinksExactlyOntoItsRowAndTicks) {
    struct Case {
        const Department* d;
        std::uint32_t seed;
    };
    for (Case c : {Case{&toys, 3}, Case{&daily, 3}}) {
        SCOPED_TRACE(c.d->scene);
        ShelfScene s(*c.d, c.seed);
        // The second target belongs to row 1, which is why tick_1 and final_pos 1 are expected at
        // the end while row 0 stays unticked.
        engine::Object* good = s.targets().at(1);
        engine::Object& img = s.object("img");
        auto* picture = img.get_component<engine::SpriteRenderer>();
        auto* backdrop = s.object("bg_black").get_component<engine::SpriteRenderer>();
        // Copied before the tap, so the start of the flight is measured against the good as it
        // stood on the shelf.
        const engine::Vec3 good_scale = good->transform.scale;

        const double tapped_at = s.harness()->clock().time();
        s.tap(*good);
        EXPECT_EQ(s.game().s_movement, "center");
        EXPECT_EQ(picture->sprite, good->get_component<engine::SpriteRenderer>()->sprite);
        EXPECT_TRUE(s.raycaster_blocked());
        EXPECT_EQ(s.harness().times_played(good->get_component<engine::AudioSource>()->clip->path),
                  1);
        // Only the toys department has the whoosh, and the star sound at the end; in daily
        // products both counts stay 0.
        EXPECT_EQ(s.harness().times_played("audio/shelf/whoosh.ogg"), c.d == &toys ? 1 : 0);
        // The picture starts at about half the good's size; the extra 0.1 leaves room for growth
        // in the frames that the tap itself takes.
        EXPECT_LT(img.transform.scale.x, good_scale.x * 0.5f + 0.1f);

        // Grows on its way to the middle, over a darkening shop.
        ASSERT_TRUE(s.run_until(
            "the good's flight ends", [&] { return s.game().s_movement.empty(); },
            testing_support::frames(3)));
        const std::string tall = good->name();
        // The size at which the good stops in the middle depends on the department and, among the
        // toys, on the good: two of them stop at 1.5 instead of 2.5.
        const float centre = c.d == &daily                                            ? 2
                             : (tall == "Toys Sprite_18" || tall == "Toys Sprite_19") ? 1.5f
                                                                                      : 2.5f;
        EXPECT_EQ(img.position().xy(), (engine::Vec2{0, 0}));
        EXPECT_GE(img.transform.scale.x, centre);
        // Growth goes in whole frames, so the picture may pass its size by a little. For a size of
        // 2 it must end from 2 up to, but not including, 2.06.
        EXPECT_LT(img.transform.scale.x, centre + 0.06f);
        EXPECT_GT(backdrop->color.a, 0.0f);
        EXPECT_EQ(s.harness().times_played("audio/shelf/tick.ogg"), 1);
        EXPECT_TRUE(img.get_component<engine::ParticleSystem>()->is_playing());
        // The good is not yet marked as picked when it reaches the middle; that happens during the
        // rest, where the same check is turned round.
        EXPECT_TRUE(good->get_component<engine::AudioSource>()->enabled());

        // Rests a second and a half, still blocking taps.
        const float dark = backdrop->color.a;
        // Stops 0.1 s short of the end of the rest. The wait that follows allows 0.3 s, so a rest
        // that is too short or more than about 0.2 s too long fails.
        s.harness().run_seconds(ShelfPickingGame::centre_rest_seconds - 0.1f);
        // An empty s_movement alone does not mean that the game is ready for a tap: here it is
        // empty while the raycaster is still off.
        EXPECT_TRUE(s.game().s_movement.empty());
        EXPECT_EQ(backdrop->color.a, dark);
        EXPECT_TRUE(s.raycaster_blocked());
        EXPECT_FALSE(good->get_component<engine::AudioSource>()->enabled())
            << "picked one second after the tap";
        ASSERT_TRUE(s.run_until(
            "the good flies to its row", [&] { return s.game().s_movement == "to_pos"; },
            testing_support::frames(0.3f)));

        // Lands exactly on its row (the second row) with its scale used up, then the tick shows.
        engine::Object& slot =
            s.game().places.at(static_cast<std::size_t>(s.game().img_no))->object();
        EXPECT_EQ(slot.name(), "item");
        ASSERT_TRUE(s.run_until(
            "the good settles in its row", [&] { return s.game().s_movement == "final_scale"; },
            testing_support::frames(3)));
        // Exact equality on purpose: the picture must be set onto the row, not merely end near it.
        EXPECT_EQ(img.position().x, slot.position().x);
        // The last step of shrinking may carry the scale below zero, so it is not compared with
        // exactly 0.
        EXPECT_LE(img.transform.scale.x, 0.0f);
        EXPECT_FALSE(s.tick_shown(1));
        // "final_scale" lasts until the next frame; that frame shows the tick, clears the picture
        // and opens the shelf to taps again.
        s.harness().step();
        EXPECT_TRUE(s.game().s_movement.empty());
        EXPECT_TRUE(s.tick_shown(1));
        EXPECT_LT(s.harness()->clock().time() - tapped_at, 3.5)
            << "taps wait no longer than the eye has something to follow";
        EXPECT_FALSE(s.tick_shown(0));
        EXPECT_EQ(s.game().final_pos, 1);
        EXPECT_EQ(picture->sprite, nullptr);
        EXPECT_FALSE(s.raycaster_blocked());
        EXPECT_LT(backdrop->color.a, 0.01f);
        // One tick sound came in the middle and the second comes at the row.
        EXPECT_EQ(s.harness().times_played("audio/shelf/tick.ogg"), 2);
        EXPECT_EQ(s.harness().times_played("audio/shelf/star_fx.ogg"), c.d == &toys ? 1 : 0);
        EXPECT_TRUE(s.object("tick_1").get_component<engine::ParticleSystem>()->is_playing());
    }
}

TEST(ShelfTaps, APickedGoodTappedAgainOnlySaysItIsAlreadyThere) {
    // The trip is there so that the cart and the finish mark can be checked; the pick of one good
    // must change neither.
    ShelfScene s(daily, 9, &trip_with_both);
    engine::Object* good = s.targets().at(0);
    s.tap(*good);
    ASSERT_TRUE(s.run_until(
        "row 0 is ticked", [&] { return s.tick_shown(0); }, testing_support::frames(12)));
    // The first tap has already played the voice, so the second is judged by the count staying the
    // same.
    const int voice_plays =
        s.harness().times_played(good->get_component<engine::AudioSource>()->clip->path);
    const engine::Vec3 img_at = s.object("img").position();

    s.tap(*good);
    EXPECT_EQ(s.harness().times_played("audio/shelf/already.ogg"), 1);
    EXPECT_EQ(s.harness().times_played(good->get_component<engine::AudioSource>()->clip->path),
              voice_plays);
    EXPECT_EQ(s.harness().times_played("audio/shelf/wrong.ogg"), 0);
    EXPECT_TRUE(s.game().s_movement.empty());
    EXPECT_FALSE(s.raycaster_blocked());
    EXPECT_EQ(s.object("img").position(), img_at);
    EXPECT_FALSE(s.tick_shown(1));
    // Longer than the roughly 4 s between the last tick and the loader screen, so a second tap
    // wrongly counted as the other row would have had time to finish the department.
    s.harness().run_seconds(6);
    EXPECT_TRUE(s.trip()->cart_item.empty());
    EXPECT_FALSE(s.trip()->lvl_details[1].finish);
}

TEST(ShelfCompletion, BothRowsTickedPutBothGoodsInTheCartAndMarkTheDepartmentFinished) {
    for (const Department* d : {&toys, &daily}) {
        SCOPED_TRACE(d->scene);
        ShelfScene s(*d, 21, &trip_with_both);
        auto t = s.targets();
        // Read before any tap, while both goods are at rest, because the cart size in daily
        // products is worked out from the shelf size.
        const float shelf_scale[2] = {t[0]->transform.scale.x, t[1]->transform.scale.x};
        // The second row first: the cart still lists row 0's good first.
        for (engine::Object* good : {t[1], t[0]}) {
            s.run_until(
                "taps are open again", [&] { return !s.raycaster_blocked(); },
                testing_support::frames(12));
            s.tap(*good);
            // Stops here if the tap did not start a flight. The wait below would otherwise succeed
            // at once, with taps still open.
            ASSERT_EQ(s.game().s_movement, "center");
            ASSERT_TRUE(s.run_until(
                "taps are open again", [&] { return !s.raycaster_blocked(); },
                testing_support::frames(12)));
        }
        scr_level_ctrl* trip = s.trip();
        ASSERT_EQ(trip->cart_item.size(), 2u);
        for (std::size_t row = 0; row < 2; ++row) {
            // Row order, not tap order: cart_item[0] must be row 0's good although it was tapped
            // last.
            const CartItem& item = trip->cart_item[row];
            EXPECT_EQ(item.img, t[row]->get_component<engine::SpriteRenderer>()->sprite);
            EXPECT_EQ(item.aud, t[row]->get_component<engine::AudioSource>()->clip);
            EXPECT_FALSE(item.inside);
            // Toys go into the cart at a fixed size of 2; daily products at 1.3 times their shelf
            // scale, so a good at 0.5 would get 0.65.
            EXPECT_FLOAT_EQ(item.size, d == &toys ? 2.0f : shelf_scale[row] * 1.3f);
        }
        // Only this department's record may change: its name is "img_" before the level name, as
        // in img_Level--6---TOYS100. The cabin was finished from the start.
        for (const lvlDetails& r : trip->lvl_details)
            EXPECT_EQ(r.finish,
                      r.name == std::string("img_") + d->level_name || r.name == "img_cabin")
                << r.name;
        EXPECT_EQ(s.harness().times_played("audio/shelf/party.ogg"), 1);
        EXPECT_EQ(s.harness().times_praised(), 1);
        EXPECT_EQ(s.harness().times_played("audio/shelf/cheer.ogg"), 1);
        EXPECT_TRUE(s.object("partyR").get_component<engine::ParticleSystem>()->is_playing());
        EXPECT_TRUE(s.object("partyL").get_component<engine::ParticleSystem>()->is_playing());

        engine::Object& loader = s.object("loader_screen");
        // Taps opened again with the last tick, so the loader screen must come between about 3.9
        // and 4.1 s after it.
        s.harness().run_seconds(3.9f);
        EXPECT_FALSE(loader.active_self());
        EXPECT_FALSE(s.harness().logged("Cart_Selection+MainLevel"));
        ASSERT_TRUE(s.run_until(
            "the loader screen shows", [&] { return loader.active_self(); },
            testing_support::frames(0.2f)));
        // The picture, the party and the dark backdrop must be out of the way once the loader
        // screen is up.
        EXPECT_FALSE(s.object("img").active_self());
        EXPECT_FALSE(s.object("partyR").active_self());
        EXPECT_FALSE(s.object("bg_black").get_component<engine::SpriteRenderer>()->enabled());
        EXPECT_EQ(trip->cart_item.size(), 2u) << "the goods are added once";
    }
}

TEST(ShelfCompletion, WithoutATripTheGameStillEndsAndLeavesTheDepartment) {
    // No trip is passed, so no trip controller is made and the finished goods have no cart to go
    // to.
    ShelfScene s(toys, 4);
    for (engine::Object* good : s.targets()) {
        s.tap(*good);
        ASSERT_TRUE(s.run_until(
            "taps are open again", [&] { return !s.raycaster_blocked(); },
            testing_support::frames(12)));
    }
    EXPECT_TRUE(s.harness().logged("not added to the cart"));
    engine::Object& loader = s.object("loader_screen");
    // The same limit as with a trip, 3.9 + 0.2 s, so a missing trip must not hold up the way out.
    EXPECT_TRUE(s.run_until(
        "the loader screen shows", [&] { return loader.active_self(); },
        testing_support::frames(4.1f)));
}
