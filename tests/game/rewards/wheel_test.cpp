// The prize wheel and its card machine: the sector fill, the eased turn, the award by stop
// angle, the OK that waits for the toy, the card by touch, and the trip's end in this scene.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/rewards/FortuneWheelManager.h"
#include "game/rewards/Insert_cardScript.h"
#include "game/rewards/Starfx_Stop.h"
#include "game/rewards/WheelRespinAsk.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;
using testing_support::Harness;
using testing_support::StoreDriver;

// Plays the prize wheel in simulated time and compares what the scene shows with what it stores
// under "gift". WheelScene loads the real scene with a fixed seed; HandWheel builds a bare wheel
// for pools and presets which that scene does not have. A turn is followed in order: TurnWheel
// picks the final angle, more than 11 seconds are run, then start_angle gives the stop and
// toy_for_stop the sector whose picture must be the gift. Sprites are compared by address, so two
// objects show the same toy when they hold the same pointer.
const engine::Sprite* sprite_of(engine::Object& o) {
    return o.get_component<engine::SpriteRenderer>()->sprite;
}

// The real wheel scene, entered as after payment.
struct WheelScene : StoreDriver {
    // The seed fixes the toys drawn and the stop angles, so a failing seed can be run again.
    // EXPECT is used because the ASSERT macros return from the function and cannot stand in a
    // constructor.
    explicit WheelScene(std::uint32_t seed = 1) : StoreDriver(seed) {
        EXPECT_TRUE(world().scenes().load_now("reward"));
        harness().step();
    }
    FortuneWheelManager& wheel() { return component<FortuneWheelManager>("wheel_ctrl"); }
    engine::Animator& toy_animator() { return component<engine::Animator>("Toy"); }
    std::string gift() { return world().settings().get_string("gift"); }
    float rotation() { return object("Circle").transform.rotation; }
};

// The toy the award table names for a stop angle.
std::string toy_for_stop(int stop) {
    // Stops lie 60 degrees apart and the sector number rises as the angle nears 0: (360 + stop) /
    // 60 + 1, so -300 gives 2 and -60 gives 6. A stop of 0 would give 7 and wraps round to sector
    // 1.
    switch (stop) {
        case 0:
            return "sector_1";
        case -300:
            return "sector_2";
        case -240:
            return "sector_3";
        case -180:
            return "sector_4";
        case -120:
            return "sector_5";
        case -60:
            return "sector_6";
    }
    // Any other angle gives an empty name, which the turn test reports as a failure.
    return "";
}

TEST(Wheel, FillsEverySectorWithADistinctPoolToyNeverTheFirst) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        WheelScene s(seed);
        // P0 is the pool's first entry, which the fill must skip.
        const engine::Sprite* first_of_pool = sprite_of(s.object("P0"));
        std::set<const engine::Sprite*> seen;
        for (int k = 1; k <= 6; ++k) {
            const engine::Sprite* shown = sprite_of(s.object("sector_" + std::to_string(k)));
            ASSERT_NE(shown, nullptr) << "seed " << seed << " sector " << k;
            EXPECT_NE(shown, first_of_pool) << "seed " << seed;
            seen.insert(shown);
        }
        // A set drops repeats, so six members mean that no toy was drawn twice.
        EXPECT_EQ(seen.size(), 6u) << "seed " << seed;
    }
}

// A wheel built by hand: six sectors (some with a picture of their own) and a pool.
struct HandWheel {
    Harness h;
    std::vector<engine::SpriteRenderer*> sectors;
    const engine::Sprite* own = nullptr;

    // `preset` lists the sectors, counted from 0, that start with a picture of their own;
    // `pool_size` is the number of pool entries, including the first, which is not drawn.
    HandWheel(int pool_size, std::vector<int> preset) {
        engine::Object& rewards = h->create_object("Rewards");
        // This star is not among the pool's pictures, so a kept picture can be told from a drawn
        // one.
        own = h->assets().sprite("art/rewards/star.svg");
        for (int k = 0; k < 6; ++k) {
            auto* r = h->create_object("s" + std::to_string(k), &rewards)
                          .add_component<engine::SpriteRenderer>();
            for (int p : preset)
                if (p == k) r->sprite = own;
            sectors.push_back(r);
        }
        engine::Object& pool = h->create_object("Rewards2");
        for (int k = 0; k < pool_size; ++k)
            h->create_object("p" + std::to_string(k), &pool)
                .add_component<engine::SpriteRenderer>()
                ->sprite =
                h->assets().sprite("art/toys/Toys Sprite_" + std::to_string(10 + k) + ".svg");
        // The manager is added last because it fills the sectors as soon as it is added: the
        // checks follow without a step. Sectors or pool entries made after it would be missed.
        h->create_object("wheel_ctrl").add_component<FortuneWheelManager>();
    }
    // Counts sectors that show a picture other than the preset star; empty ones are left out.
    int filled_from_pool() const {
        int n = 0;
        for (auto* r : sectors) n += r->sprite && r->sprite != own;
        return n;
    }
};

// The number filled is the smaller of the empty sectors and the pool without its first entry: 11
// entries and two presets give min(4, 10) = 4, and 4 entries with no preset give min(6, 3) = 3.
TEST(Wheel, PoolFillKeepsOwnPicturesAndEndsWhenThePoolRunsShort) {
    struct Case {
        int pool;
        std::vector<int> preset;
        int filled;
        bool short_logged;
    } cases[] = {
        {11, {}, 6, false},      // the usual pool: all six from entries 1..10
        {11, {0, 3}, 4, false},  // sectors with their own picture keep it
        {4, {}, 3, true},        // entries 1..3 only: three sectors stay empty, no endless loop
        {1, {}, 0, true},        // only the entry that is never drawn
        {0, {2}, 0, true},       // no pool at all
    };
    for (const Case& c : cases) {
        HandWheel w(c.pool, c.preset);
        EXPECT_EQ(w.filled_from_pool(), c.filled) << "pool " << c.pool;
        for (int p : c.preset) EXPECT_EQ(w.sectors[static_cast<std::size_t>(p)]->sprite, w.own);
        // The log line must appear when the pool runs out before the sectors do, and must be
        // absent otherwise.
        EXPECT_EQ(w.h.logged("wheel:"), c.short_logged) << "pool " << c.pool;
    }
}

TEST(Wheel, EasedTurnIsHalfwayAtHalfTimeAndExactAtTheEnd) {
    EXPECT_FLOAT_EQ(FortuneWheelManager::eased(0), 0);
    EXPECT_FLOAT_EQ(FortuneWheelManager::eased(5.5f), 0.5f);
    EXPECT_FLOAT_EQ(FortuneWheelManager::eased(11), 1);
    // Past the 11 seconds the value stays at 1, so a late last frame cannot carry the wheel beyond
    // its stop.
    EXPECT_FLOAT_EQ(FortuneWheelManager::eased(12), 1);
    // A turn at constant speed would be at 1/11, about 0.09, after one second and at about 0.91
    // after ten; both limits rule that out.
    EXPECT_LT(FortuneWheelManager::eased(1), 0.02f) << "a smooth start";
    EXPECT_GT(FortuneWheelManager::eased(10), 0.98f) << "a smooth stop";
}

// Every stop angle of the award table, reached through real turns with different seeds.
TEST(Wheel, EachStopAngleGivesItsToyAndStoresItsPictureAsTheGift) {
    std::set<int> stops_seen;
    // Stops early once all six angles were seen. The bound of forty keeps the test finite if some
    // sector can never be reached.
    for (std::uint32_t seed = 1; seed <= 40 && stops_seen.size() < 6; ++seed) {
        WheelScene s(seed);
        s.wheel().TurnWheel();
        const float final_angle = s.wheel().final_angle();
        // The final angle is ten full turns plus the picked sector, turned in the negative
        // direction. A final angle of -3720 gives 3720 - 3600 = 120 picked, and the wheel then
        // rests at -120, which is sector_5.
        const int picked = static_cast<int>(-final_angle) - 3600;
        ASSERT_TRUE(picked % 60 == 0 && picked >= 60 && picked <= 360) << final_angle;
        // Half of the 11 seconds, where the easing is exactly 0.5. The tolerance of one percent of
        // the angle, about 37 degrees, allows for the frame on which the time falls.
        s.harness().run_seconds(5.5f);
        EXPECT_NEAR(s.rotation(), final_angle * 0.5f, std::fabs(final_angle) * 0.01f);
        EXPECT_EQ(s.gift(), "") << "no gift before the stop";
        // Brings the total to 11.1 seconds, just past the end of the turn.
        s.harness().run_seconds(5.6f);
        ASSERT_FALSE(s.wheel().is_turning());
        EXPECT_FLOAT_EQ(s.rotation(), final_angle);
        // start_angle is the final angle without its full turns, and the next turn begins from it.
        // It is a multiple of 60, so the cast loses nothing.
        const int stop = static_cast<int>(s.wheel().start_angle());
        EXPECT_GT(s.wheel().start_angle(), -360.0f);
        EXPECT_LE(s.wheel().start_angle(), 0.0f);
        const std::string toy = toy_for_stop(stop);
        ASSERT_FALSE(toy.empty()) << "stop " << stop;
        EXPECT_EQ(s.gift(), sprite_of(s.object(toy))->name) << "stop " << stop;
        // The big toy must show the very sprite of the winning sector, not just one with the same
        // name.
        EXPECT_EQ(sprite_of(s.object("Toy")), sprite_of(s.object(toy)));
        if (picked == 360) {
            EXPECT_EQ(stop, 0) << "the full turn stops at 0, not -360";
        }
        stops_seen.insert(stop);
    }
    EXPECT_EQ(stops_seen.size(), 6u) << "forty seeds should reach every sector";
}

TEST(Wheel, OkShowsOnlyAfterTheAwardAndASecondTurnHidesItAgain) {
    WheelScene s(3);
    s.wheel().TurnWheel();
    // The first count ends at 0.7 s; its leave sequence would raise the OK at 10.7 s.
    s.harness().run_seconds(10.85f);
    // 10.85 seconds is after the moment the count would raise the OK but before the turn ends at
    // 11, so an OK seen here would come before its toy.
    EXPECT_FALSE(s.toy_animator().get_bool("Ok_Visible")) << "the OK waits for the toy";
    EXPECT_FALSE(s.wheel().TurnButton->interactable);
    // Now at 11.15 seconds: the wheel has stopped and the award is made.
    s.harness().run_seconds(0.3f);
    EXPECT_FALSE(s.gift().empty());
    EXPECT_TRUE(s.toy_animator().get_bool("Ok_Visible"));
    EXPECT_TRUE(s.wheel().TurnButton->interactable);
    s.harness().run_seconds(1.6f);
    EXPECT_GE(s.harness().times_played("audio/checkout/claps.ogg"), 1);
    // No coin counter that never moves, nor its "FREE" over the bunting.
    for (const engine::Text* t : s.world().find_components<engine::Text>())
        ADD_FAILURE() << "a text on the wheel: " << t->object().name() << " \"" << t->text << "\"";

    // Again: from the last stop angle, the OK hidden until the new toy is given.
    const float from = s.wheel().start_angle();
    s.wheel().TurnWheel();
    EXPECT_FALSE(s.toy_animator().get_bool("Ok_Visible"));
    s.harness().step();
    // One frame into the new turn the easing is still close to 0, so the wheel must stand where it
    // stopped. A turn that began from 0 would show as a jump.
    EXPECT_NEAR(s.rotation(), from, 0.01f);
    s.harness().run_seconds(11.2f);
    const int stop = static_cast<int>(s.wheel().start_angle());
    EXPECT_EQ(s.gift(), sprite_of(s.object(toy_for_stop(stop)))->name);
    EXPECT_TRUE(s.toy_animator().get_bool("Ok_Visible"));
}

// Once a toy is won the turn button rests beside the toy's OK, and a press asks, with the
// toy's picture, before another turn would replace it.
TEST(Wheel, AfterAWinTheTurnButtonRestsAndAnotherTurnIsAskedFirst) {
    WheelScene s(3);
    auto& ask = s.component<WheelRespinAsk>("wheel_ctrl");
    engine::Animator& button = s.component<engine::Animator>("Turn Gacha Button");
    // Sets by hand the flag that the card machine raises once the card is in, so the button plays
    // without the card.
    button.set_bool("Ok", true);
    s.harness().run_seconds(0.8f);
    EXPECT_EQ(button.current_state(), "pulse") << "before a win it calls for the first turn";
    ask.press();
    EXPECT_TRUE(s.wheel().is_turning()) << "the first press turns at once";
    s.harness().run_seconds(11.2f);
    const std::string won = s.gift();
    ASSERT_FALSE(won.empty());
    // Gives the animator time to pass from pulse to rest after the award.
    s.harness().step(2);
    EXPECT_EQ(button.current_state(), "rest");

    ask.press();
    EXPECT_FALSE(s.wheel().is_turning()) << "no turn without asking";
    ASSERT_TRUE(s.object("pnl_respin").active_in_hierarchy());
    // The question shows the toy that would be lost, so its picture must be the one now on the
    // wheel.
    EXPECT_EQ(s.component<engine::Image>("toy_pic").sprite, sprite_of(s.object("Toy")));
    EXPECT_EQ(s.harness().times_played("audio/reward/keep_or_spin.ogg"), 1);
    ask.keep();
    EXPECT_FALSE(s.object("pnl_respin").active_self());
    EXPECT_FALSE(s.wheel().is_turning());
    // Keeping closes the panel and leaves the stored gift alone; the panel can be opened again
    // afterwards.
    EXPECT_EQ(s.gift(), won);

    ask.press();
    ask.spinAgain();
    EXPECT_FALSE(s.object("pnl_respin").active_self());
    EXPECT_TRUE(s.wheel().is_turning());
    // The accepted turn sets the button pulsing again, as before the first win.
    s.harness().step(2);
    EXPECT_EQ(button.current_state(), "pulse");
}

TEST(Wheel, TooFewCoinsNeverTurns) {
    WheelScene s;
    s.wheel().TurnCost = 1001;
    // The button follows the cost on a later frame, so one step is needed before it is checked.
    s.harness().step();
    EXPECT_FALSE(s.wheel().TurnButton->interactable);
    // Calling the method directly goes round the disabled button, so this checks that TurnWheel
    // itself refuses.
    s.wheel().TurnWheel();
    s.harness().run_seconds(1);
    EXPECT_FALSE(s.wheel().is_turning());
    EXPECT_FLOAT_EQ(s.rotation(), 0);
}

TEST(WheelScene, EndsTheTripWhenItOpensBeforeAnyAward) {
    // WheelScene would load the scene in its constructor. This test needs the level object and
    // both settings in place before the load, so it uses the plain driver.
    StoreDriver s(1);
    s.world().create_object("level_ctrl").add_component<scr_level_ctrl>();
    s.harness().step();
    s.world().settings().set_string("cart_name", "Player_Trolly");
    s.world().settings().set_string("gift", "Toys Sprite_12");
    ASSERT_TRUE(s.world().scenes().load_now("reward"));
    s.harness().step();
    EXPECT_EQ(s.world().find_any("level_ctrl"), nullptr);
    EXPECT_FALSE(s.world().settings().has_key("cart_name"));
    // The old gift must be gone by the time the wheel is ready, so a gift found later in this
    // scene comes from its own turn.
    EXPECT_FALSE(s.world().settings().has_key("gift"));
}

TEST(CardMachine, TheCardTappedGoesIntoTheMachineAndTheTurnButtonComesIn) {
    WheelScene s;
    engine::Object& button = s.object("Turn Gacha Button");
    // The button waits off the screen at parked_x until the card is in.
    EXPECT_FLOAT_EQ(button.get_component<engine::UiRect>()->anchored_position.x,
                    Insert_cardScript::parked_x);
    EXPECT_TRUE(s.object("dim").active_self()) << "the card is shown on a dim panel";
    EXPECT_EQ(s.harness().times_played("audio/reward/tap_card.ogg"), 1);
    // While this flag is false the turn button has not been called in.
    EXPECT_FALSE(s.wheel().TurnButton->object().get_component<engine::Animator>()->get_bool("Ok"));

    s.tap("card");
    // The card's sequence is checked in stages: the envelope is gone after 1 second, and the
    // machine has taken the card by 1.7 seconds.
    s.harness().run_seconds(1.0f);
    EXPECT_FALSE(s.object("envelope").active_self());
    EXPECT_FALSE(s.object("envelope_front").active_self());
    s.harness().run_seconds(0.7f);
    EXPECT_TRUE(s.object("InsertCard").active_self());
    EXPECT_GE(s.harness().times_played("audio/checkout/card_in.ogg"), 1);
    EXPECT_GE(s.harness().times_played("audio/shelf/star_fx.ogg"), 1);
    EXPECT_GE(s.harness().times_played("audio/shelf/whoosh.ogg"), 2);
    // Waits for the panel itself with a limit of its own, so the test does not depend on the exact
    // frame on which it closes.
    ASSERT_TRUE(s.run_until(
        "the card panel goes", [&] { return !s.object("Panel_Reward").active_self(); }, frames(2)));
    EXPECT_TRUE(button.get_component<engine::Animator>()->get_bool("Ok"));
    s.harness().run_seconds(1);
    EXPECT_LT(button.get_component<engine::UiRect>()->anchored_position.x, 512) << "on screen";
    EXPECT_EQ(s.harness().times_played("audio/reward/spin.ogg"), 1);

    // The tap goes through the button on screen, so it also proves that the button can be reached
    // and is wired to the turn.
    s.tap("Turn Gacha Button");
    s.harness().step();
    EXPECT_TRUE(s.wheel().is_turning());
    EXPECT_EQ(s.harness().times_played("audio/reward/wheel_spin.ogg"), 1);
}

TEST(CardMachine, HandlersTintTheirPanelAndTheButtonOnlyMovesByItsName) {
    Harness h;
    engine::Object& panel = h->create_object("panel");
    auto* picture = panel.add_component<engine::SpriteRenderer>();
    // Hidden first, so that the check below shows SelectedItem opening the panel.
    panel.set_active(false);
    engine::Object& other = h->create_object("other");
    // The script parks an object by its name, so one called "other" must keep its place. A nonzero
    // x makes a move visible.
    other.set_position({2, 3, 4});
    auto* script = other.add_component<Insert_cardScript>();
    script->CardPanel = &panel;
    engine::Object& fx = h->create_object("star");
    auto* animator = fx.add_component<engine::Animator>();
    fx.add_component<Starfx_Stop>()->Star_Fx = animator;
    h.step();
    EXPECT_FLOAT_EQ(other.position().x, 2) << "another object is not parked";

    script->SelectedItem();
    EXPECT_TRUE(panel.active_self());
    // Colours here run from 0 to 1, so the byte values are divided by 255: 200 becomes about 0.784
    // and 65 about 0.255.
    EXPECT_NEAR(picture->color.a, 200.0f / 255, 1e-5f);
    EXPECT_NEAR(picture->color.r, 65.0f / 255, 1e-5f);
    fx.get_component<Starfx_Stop>()->StarFx_Flse();
    EXPECT_FALSE(animator->get_bool("Effects"));
}

TEST(CardMachine, OkOpensTheCollectionWithTheWonToy) {
    WheelScene s(5);
    s.wheel().TurnWheel();
    s.harness().run_seconds(11.6f);
    // The OK rises a little after the award, and a tap before it is active would reach nothing.
    ASSERT_TRUE(s.run_until(
        "the OK shows", [&] { return s.object("btn_ok").active_in_hierarchy(); }, frames(1)));
    // Read before the tap, because the tap leaves this scene; the same value afterwards shows that
    // the change of scene kept the gift.
    const std::string won = s.gift();
    s.tap("btn_ok");
    ASSERT_TRUE(s.run_until(
        "the collection opens", [&] { return s.in_scene("Reward_Collection"); }, frames(1)));
    EXPECT_EQ(s.gift(), won);
}

}  // namespace
