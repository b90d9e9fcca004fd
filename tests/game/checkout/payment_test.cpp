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

TEST(CheckoutTerminal, TheCardPlaysThreeAndOneTapOnTheGreenButtonPaysAndPrints) {
    Payment p;
    auto& terminal = p.store().component<TouchAndContinueAn>("card");
    engine::Animator& machine = p.animator("card_machine");
    EXPECT_TRUE(p.store().object("Hand1").active_self());

    terminal.PlayAnimation();
    EXPECT_FALSE(p.store().object("Hand1").active_self());
    p.h().run_seconds(0.2f);
    EXPECT_EQ(machine.current_state(), "idle");
    terminal.PlayAnimation();  // inside the lock
    p.h().run_seconds(0.15f);
    EXPECT_EQ(machine.current_state(), "3");
    EXPECT_EQ(terminal.c, 2);
    p.h().run_seconds(0.9f);
    terminal.PlayAnimation();  // 1.25 s after the first: still locked
    p.h().run_seconds(0.5f);
    EXPECT_EQ(terminal.c, 2);

    // The green button's one tap: "PAID" and the receipt, not the button once more.
    terminal.PlayAnimation();
    p.h().run_seconds(0.35f);
    EXPECT_EQ(p.text_of("txt_paid"), "PAID");
    EXPECT_EQ(machine.current_state(), "1");
    EXPECT_EQ(terminal.c, 0);
    p.h().run_seconds(0.3f);
    EXPECT_EQ(p.h().times_played("audio/checkout/printer.ogg"), 1) << "the receipt prints";
    EXPECT_FALSE(p.store().object("ok_button").active_self());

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
    EXPECT_EQ(PinCodeSettingUp::_counter, 1);
    ASSERT_EQ(p.lit().size(), 1u);

    auto dot_shown = [&](int box) {
        return p.store()
            .object("pin_box_" + std::to_string(box))
            .find_child("dot")
            ->get_component<engine::SpriteRenderer>()
            ->enabled();
    };
    EXPECT_TRUE(p.store().object("pin_boxes").active_in_hierarchy());
    for (int press = 0; press < 4; ++press) {
        CorrectPinEnter* key = p.lit().front();
        EXPECT_EQ(key->_animator->current_state(), "waiting") << press;
        // The hand's fingertip is on the lit key, wherever on the pad it is.
        const engine::Vec3 hand = p.store().object("Hand1").position();
        const engine::Vec3 at = key->object().position();
        EXPECT_NEAR(hand.x, at.x + pad.handFromKey.x, 0.01f) << press;
        EXPECT_NEAR(hand.y, at.y + pad.handFromKey.y, 0.01f) << press;
        for (int box = 0; box < 4; ++box) EXPECT_EQ(dot_shown(box), box < press) << press;
        // A key that is not lit: no sound, no count.
        for (const auto& other : pad.pinNumber)
            if (other.get() != &key->object()) {
                const std::size_t sounds = p.h().backend().played().size();
                p.store().tap(*other);
                EXPECT_EQ(p.h().backend().played().size(), sounds) << press;
                break;
            }
        const int keys_before = p.h().times_played("audio/checkout/key.ogg");
        p.store().tap(key->object());
        p.store().tap(key->object());  // a quick second press counts once
        EXPECT_EQ(p.h().times_played("audio/checkout/key.ogg"), keys_before + 1) << press;
        EXPECT_GE(p.h().times_played(key->vocalClip->path), 1) << press;
        EXPECT_EQ(key->_animator->current_state(), "idle") << press;
        p.h().run_seconds(0.35f);
        EXPECT_EQ(p.lit().size(), press < 3 ? 1u : 0u) << press;
    }
    for (int box = 0; box < 4; ++box) EXPECT_TRUE(dot_shown(box));
    EXPECT_EQ(pad.filled_boxes(), 4);
    EXPECT_NE(p.animator("card_machine").current_state(), "2");
    p.h().run_seconds(0.1f);
    EXPECT_EQ(p.animator("card_machine").current_state(), "2");
    p.h().run_seconds(1.2f);
    EXPECT_TRUE(p.store().object("ok_button").active_self());

    // Asked again once complete: "2" again after 0.4 s, and no key lights.
    p.h().run_seconds(1);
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

TEST(CheckoutClosing, ThanksShiverAndThePrizeTicketComingOutLeadToTheWheel) {
    Payment p;
    PinCodeSettingUp& pad = p.pad();
    p.store().component<engine::SpriteRenderer>("Light").set_enabled(true);
    pad.fn_thankYou();
    EXPECT_FALSE(p.renderer_on("Light"));
    EXPECT_EQ(p.h().times_played("audio/checkout/thank_you.ogg"), 1);

    pad.fn_shiver();
    EXPECT_EQ(p.animator("card_machine").current_state(), "anim_mgsShiver");
    EXPECT_FALSE(p.store().object("bill mask").active_self());
    EXPECT_FALSE(p.store().component<engine::SpriteMask>("LightMask").enabled());
    // No ticket to find and tap: the prize comes out as the receipt stops shivering.
    EXPECT_FALSE(p.store().component<engine::SpriteMask>("cupMask").enabled());
    p.h().run_seconds(0.65f);
    EXPECT_TRUE(p.store().component<engine::SpriteMask>("cupMask").enabled());
    EXPECT_TRUE(p.renderer_on("prize_pic"));
    EXPECT_TRUE(p.animator("cupMask").enabled());
    EXPECT_TRUE(p.store().component<engine::ParticleSystem>("prt_sys").is_playing());
    EXPECT_EQ(p.h().times_played("audio/checkout/claps.ogg"), 1);

    // The ticket rises with a whoosh, sparkles, and its glow comes on as the receipt goes.
    p.h().run_seconds(0.1f);
    EXPECT_EQ(p.h().times_played("audio/shelf/whoosh.ogg"), 1);
    p.h().run_seconds(0.8f);
    EXPECT_EQ(p.h().times_played("audio/shelf/star_fx.ogg"), 1);
    EXPECT_FALSE(p.store().object("prize_glow").active_self());
    p.h().run_seconds(0.8f);
    EXPECT_TRUE(p.store().object("prize_glow").active_self());
    EXPECT_FALSE(p.store().object("receipt").active_self());

    p.h().run_seconds(1.2f);
    EXPECT_FALSE(p.store().object("loader_screen").active_self());
    ASSERT_TRUE(p.store().run_until(
        "the loader shows", [&] { return p.store().object("loader_screen").active_self(); },
        testing_support::frames(0.2f)));
    auto& loader = p.store().component<LoadingScriptController>("loader_screen");
    EXPECT_EQ(loader.chl, p.w().scenes().index_of("reward"));
    EXPECT_EQ(loader.chl, 13);
    // The wheel scene opens, or (while it is not built) its file was asked for.
    p.store().run_until(
        "the way on to the wheel",
        [&] { return p.store().in_scene("reward") || p.h().logged("reward.json"); },
        testing_support::frames(2));
}

}  // namespace
