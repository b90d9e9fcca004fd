// The payment: the terminal's taps and their lock, the PIN pad's lit keys, and the closing
// handlers up to the way on to the prize wheel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "game/checkout/CorrectPinEnter.h"
#include "game/checkout/PinCodeSettingUp.h"
#include "game/checkout/TouchAndContinueAn.h"
#include "game/loading/LoadingScriptController.h"
#include "tests/game/checkout/checkout_fixture.h"

namespace {

using checkout_test::Counter;
using checkout_test::CounterOptions;

// An empty cart: the payment slides in at once.
class Payment : public Counter {
  public:
    // Every test starts from here: the cart is empty, and the 1.3 s run lets the payment finish
    // sliding in before anything is tapped or looked up. The default seed of 1 gives each test the
    // same starting point.
    explicit Payment(std::uint32_t seed = 1) : Counter({.goods = 0, .seed = seed}) {
        enter();
        h().run_seconds(1.3f);
    }
    PinCodeSettingUp& pad() { return store().component<PinCodeSettingUp>("card_machine"); }
    // Rebuilt from the keys' _correctPin marks on each call, so a list taken before a press or a
    // wait is out of date afterwards. Every entry of pinNumber must carry a CorrectPinEnter, as
    // the result is dereferenced unchecked.
    std::vector<CorrectPinEnter*> lit() {
        std::vector<CorrectPinEnter*> out;
        for (const auto& key : pad().pinNumber)
            if (auto* k = key->get_component<CorrectPinEnter>(); k->_correctPin) out.push_back(k);
        return out;
    }
};

TEST(CheckoutTerminal, AcceptedTapsPlayThreeTwoOneWithALockBetween) {
    Payment p;
    auto& terminal = p.store().component<TouchAndContinueAn>("card");
    engine::Animator& machine = p.animator("card_machine");
    EXPECT_TRUE(p.store().object("Hand1").active_self());

    terminal.PlayAnimation();
    EXPECT_FALSE(p.store().object("Hand1").active_self());
    // The machine follows a tap with a delay: still idle at 0.2 s, in state "3" by 0.35 s.
    p.h().run_seconds(0.2f);
    EXPECT_EQ(machine.current_state(), "idle");
    terminal.PlayAnimation();  // inside the lock
    p.h().run_seconds(0.15f);
    EXPECT_EQ(machine.current_state(), "3");
    EXPECT_EQ(terminal.c, 2);
    p.h().run_seconds(0.9f);
    terminal.PlayAnimation();  // 1.25 s after the first: still locked
    // Longer than the 0.35 s an accepted tap needs to show, so a tap that slipped through the lock
    // would be seen here.
    p.h().run_seconds(0.5f);
    EXPECT_EQ(terminal.c, 2);

    // 1.75 s after the first accepted tap. The third one follows the second by 0.35 + 1.1 = 1.45 s
    // and counts too, so the lock must end somewhere between 1.25 s and 1.45 s.
    terminal.PlayAnimation();
    p.h().run_seconds(0.35f);
    EXPECT_EQ(machine.current_state(), "2");
    EXPECT_EQ(p.text_of("txt_paid"), "PAID");
    p.h().run_seconds(1.1f);
    terminal.PlayAnimation();
    p.h().run_seconds(0.35f);
    EXPECT_EQ(machine.current_state(), "1");
    EXPECT_EQ(terminal.c, 0);

    // A run marker set to anything but 0 or 1 stops the control.
    p.h().run_seconds(1.5f);
    terminal.i = 2;
    terminal.PlayAnimation();
    p.h().run_seconds(0.35f);
    EXPECT_EQ(terminal.c, 0);
}

TEST(CheckoutPinPad, OneLitKeyAtATimeFourPressesThenTwo) {
    Payment p;
    PinCodeSettingUp& pad = p.pad();
    p.store().tap("card");
    p.h().run_seconds(1.6f);  // the card goes in; the scene asks for the first key
    // The counter is static, shared through the class and not held by this pad.
    EXPECT_EQ(PinCodeSettingUp::_counter, 1);
    // Fatal on failure, because the loop calls front() on this list and that is undefined for an
    // empty vector.
    ASSERT_EQ(p.lit().size(), 1u);

    for (int press = 0; press < 4; ++press) {
        CorrectPinEnter* key = p.lit().front();
        EXPECT_EQ(key->_animator->current_state(), "waiting") << press;
        // A key that is not lit: no sound, no count.
        for (const auto& other : pad.pinNumber)
            if (other.get() != &key->object()) {
                // The total of all sounds is compared, so any sound from the wrong key fails the
                // test, not just the key click.
                const std::size_t sounds = p.h().backend().played().size();
                p.store().tap(*other);
                EXPECT_EQ(p.h().backend().played().size(), sounds) << press;
                break;
            }
        // Clicks add up over the four presses, hence the difference from a count taken just
        // before.
        const int keys_before = p.h().times_played("audio/checkout/key.ogg");
        p.store().tap(key->object());
        p.store().tap(key->object());  // a quick second press counts once
        EXPECT_EQ(p.h().times_played("audio/checkout/key.ogg"), keys_before + 1) << press;
        // The total covers the whole run, so a clip shared with an earlier press may already have
        // raised it above 1.
        EXPECT_GE(p.h().times_played(key->vocalClip->path), 1) << press;
        EXPECT_EQ(key->_animator->current_state(), "idle") << press;
        p.h().run_seconds(0.35f);
        // Presses 0, 1 and 2 each light one new key within 0.35 s; press 3 completes the PIN and
        // lights none.
        EXPECT_EQ(p.lit().size(), press < 3 ? 1u : 0u) << press;
    }
    // Brackets the delay after the last press: not yet "2" at 0.35 s, but there at 0.45 s.
    EXPECT_NE(p.animator("card_machine").current_state(), "2");
    p.h().run_seconds(0.1f);
    EXPECT_EQ(p.animator("card_machine").current_state(), "2");
    p.h().run_seconds(1.2f);
    EXPECT_TRUE(p.store().object("ok_button").active_self());

    // Asked again once complete: "2" again after 0.4 s, and no key lights.
    p.h().run_seconds(1);
    // The machine already stands in "2", so it is moved away first; otherwise the check below
    // would pass without a new request.
    p.animator("card_machine").play("idle");
    pad.EnterTheNextPin();
    p.h().run_seconds(0.45f);
    EXPECT_EQ(p.animator("card_machine").current_state(), "2");
    EXPECT_TRUE(p.lit().empty());
}

TEST(CheckoutPinPad, OnlyTheFirstNineKeysAndNeverPastAShortPad) {
    Payment p;
    PinCodeSettingUp& pad = p.pad();
    std::set<std::string> asked;
    // 60 draws over nine keys give each nearly seven chances on average, enough for all nine names
    // to turn up in the set.
    for (int draw = 0; draw < 60; ++draw) {
        pad.GetNextPinNumber();
        p.h().run_seconds(0.35f);
        for (CorrectPinEnter* k : p.lit()) {
            asked.insert(k->object().name());
            // Clears the mark by hand in place of a press, so the next pass sees only the newly
            // drawn key.
            k->_correctPin = false;
        }
    }
    EXPECT_EQ(asked.size(), 9u);
    EXPECT_EQ(asked.count("key_0"), 0u) << "the tenth key was asked for";

    // Keeps the first two entries, key_1 and key_2; a draw still ranging over nine would reach
    // past the end.
    pad.pinNumber.resize(2);
    for (int draw = 0; draw < 20; ++draw) {
        pad.GetNextPinNumber();
        p.h().run_seconds(0.35f);
        for (CorrectPinEnter* k : p.lit()) {
            EXPECT_TRUE(k->object().name() == "key_1" || k->object().name() == "key_2");
            k->_correctPin = false;
        }
    }

    // No keys at all: the PIN counts as typed instead of waiting for ever.
    pad.pinNumber.clear();
    p.animator("card_machine").play("idle");
    pad.EnterTheNextPin();
    EXPECT_TRUE(p.h().logged("has no keys"));
    p.h().run_seconds(0.45f);
    EXPECT_EQ(p.animator("card_machine").current_state(), "2");
}

TEST(CheckoutClosing, ThanksShiverAndTheLastButtonLeadToTheWheel) {
    Payment p;
    PinCodeSettingUp& pad = p.pad();
    // Switched on by the test so that fn_thankYou has something to turn off.
    p.store().component<engine::SpriteRenderer>("Light").set_enabled(true);
    pad.fn_thankYou();
    EXPECT_FALSE(p.renderer_on("Light"));
    EXPECT_EQ(p.h().times_played("audio/checkout/thank_you.ogg"), 1);

    pad.fn_shiver();
    EXPECT_EQ(p.animator("card_machine").current_state(), "anim_mgsShiver");
    EXPECT_FALSE(p.store().object("bill mask").active_self());
    EXPECT_FALSE(p.store().component<engine::SpriteMask>("LightMask").enabled());
    p.h().run_seconds(0.8f);
    // The prize button has to be showing before it can be tapped, so the test stops here if it is
    // not.
    ASSERT_TRUE(p.store().object("cupen").active_self());
    EXPECT_EQ(p.h().times_played("audio/checkout/prize.ogg"), 1);

    p.store().tap("cupen");
    EXPECT_FALSE(p.store().object("cupen").active_self());
    EXPECT_TRUE(p.store().component<engine::SpriteMask>("cupMask").enabled());
    EXPECT_TRUE(p.renderer_on("prize_pic"));
    EXPECT_TRUE(p.animator("cupMask").enabled());
    EXPECT_TRUE(p.store().component<engine::ParticleSystem>("prt_sys").is_playing());
    EXPECT_EQ(p.h().times_played("audio/checkout/claps.ogg"), 1);

    // With the 0.2 s limit below, this places the loader between 2.9 s and about 3.1 s after the
    // tap.
    p.h().run_seconds(2.9f);
    EXPECT_FALSE(p.store().object("loader_screen").active_self());
    ASSERT_TRUE(p.store().run_until(
        "the loader shows", [&] { return p.store().object("loader_screen").active_self(); },
        testing_support::frames(0.2f)));
    auto& loader = p.store().component<LoadingScriptController>("loader_screen");
    EXPECT_EQ(loader.chl, p.w().scenes().index_of("reward"));
    // Together with the lookup by name, this ties "reward" to index 13: moving the scene in the
    // build list or changing the loader's target breaks one of the two checks.
    EXPECT_EQ(loader.chl, 13);
    // The wheel scene opens, or (while it is not built) its file was asked for.
    p.store().run_until(
        "the way on to the wheel",
        [&] { return p.store().in_scene("reward") || p.h().logged("reward.json"); },
        testing_support::frames(2));
}

}  // namespace
