// The parental gate on the real title: its questions, the dead time after an answer, the
// wrong outcome and the wait for calm, two right answers in a row, a gate that stays
// answerable after it closes itself, and a child mashing the answers by touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/game/title/title_fixture.h"

namespace {

using title_test::Title;

// Adds up the click listeners on the answer buttons; each answer keeps its Button on child 0. A
// total of 4 means one listener per button, so the gate takes answers, and 0 means taps do
// nothing. A listener added twice would also show, as a total above 4.
std::size_t listeners_on(Parentalgate& gate) {
    std::size_t n = 0;
    for (auto& answer : gate.mans)
        n += answer->child(0)->get_component<engine::Button>()->listener_count();
    return n;
}

// Calls multiplynos() directly, so hundreds of questions are checked with no taps and no waiting
// between them.
TEST(ParentalGate, EveryQuestionHasFourDistinctNearbyAnswersAndTheRightOneIsNeverFirst) {
    Title t;
    ASSERT_TRUE(t.loaded);
    t.open_gate();
    Parentalgate& gate = t.gate();
    ASSERT_EQ(gate.mans.size(), 4u);
    std::set<std::pair<int, int>> seen;
    std::set<int> right_places;
    // Two factors from 2 to 8 make 49 ordered pairs, so 400 questions meet each pair about eight
    // times if the draw is even. That is what lets the edge checks below expect both 2 x 2 and 8 x
    // 8.
    for (int q = 0; q < 400; ++q) {
        gate.multiplynos();
        // The product and its factors are static members, so they describe the latest question
        // asked and must be read after multiplynos().
        const int ans = Parentalgate::ans;
        ASSERT_EQ(ans, Parentalgate::no1 * Parentalgate::no2);
        ASSERT_GE(Parentalgate::no1, 2);
        ASSERT_LE(Parentalgate::no1, 8);
        ASSERT_GE(Parentalgate::no2, 2);
        ASSERT_LE(Parentalgate::no2, 8);
        seen.insert({Parentalgate::no1, Parentalgate::no2});
        ASSERT_GE(gate.random, 1) << "the first button never holds the product";
        ASSERT_LE(gate.random, 3);
        right_places.insert(gate.random);
        // A set drops duplicates, so four values in it at the end prove that no two buttons show
        // the same number.
        std::set<int> values;
        for (std::size_t i = 0; i < 4; ++i) {
            const int v = gate.value_on(i);
            values.insert(v);
            EXPECT_EQ(gate.mans[i]->child(1)->get_component<engine::Text>()->text,
                      std::to_string(v));
            if (static_cast<int>(i) == gate.random) {
                EXPECT_EQ(v, ans);
            } else {
                EXPECT_NE(v, ans);
                // Wrong answers lie from five below the product to four above it, and never under
                // 1. For 3 x 5 that is 10 to 19; for 2 x 3 it is 1 to 10.
                EXPECT_GE(v, std::max(1, ans - 5));
                EXPECT_LE(v, ans + 4);
            }
        }
        EXPECT_EQ(values.size(), 4u) << Parentalgate::no1 << " x " << Parentalgate::no2;
        EXPECT_EQ(t.store.component<engine::Text>("no1").text, std::to_string(Parentalgate::no1));
        EXPECT_EQ(t.store.component<engine::Text>("answer").text, "");
        // The two edges: 2 x 2 draws its wrong answers from 1 to 8, 8 x 8 from 59 to 68.
        if (ans == 4) {
            for (std::size_t i = 0; i < 4; ++i) EXPECT_LE(gate.value_on(i), 8);
        }
        if (ans == 64) {
            for (std::size_t i = 0; i < 4; ++i) EXPECT_GE(gate.value_on(i), 59);
        }
    }
    // With factors from 2 to 8, only 2 x 2 gives 4 and only 8 x 8 gives 64. Without this check the
    // two edge blocks above could be skipped in every round and the test would still pass.
    EXPECT_TRUE(seen.count({2, 2}) && seen.count({8, 8}))
        << "the seed no longer reaches both edges";
    EXPECT_EQ(right_places, (std::set<int>{1, 2, 3}));
}

TEST(ParentalGate, AWrongAnswerShowsTheMarkVibratesAndAsksAgainOnlyOnceTheTappingStops) {
    Title t;
    t.open_gate();
    ASSERT_TRUE(t.gate_open());
    Parentalgate& gate = t.gate();
    EXPECT_EQ(listeners_on(gate), 4u);
    // Read before the tap, because the next question puts other numbers on the buttons.
    const int wrong_value = gate.value_on(t.wrong_index());
    const int played_before = t.store.harness().times_played("audio/floor/wrong.ogg");

    // open_gate() has run only one step since the gate appeared, so this tap falls inside the
    // reading time. That is why the step line says "Too quick" although the answer is wrong as
    // well.
    t.tap_answer(t.wrong_index());
    EXPECT_EQ(t.store.component<engine::Text>("answer").text, std::to_string(wrong_value));
    EXPECT_EQ(listeners_on(gate), 0u) << "no tap counts until the next question";
    auto& step = t.store.component<engine::Text>("step");
    EXPECT_EQ(step.text, "Too quick: read the question, then answer");
    EXPECT_FALSE(t.store.object("wrong").active_self());

    // The listeners go at once, but the mark, the vibration and the sound come a moment later, so
    // they are checked after this quarter of a second and the mark is checked as absent before it.
    t.store.harness().run_seconds(0.25f);
    EXPECT_TRUE(t.store.object("wrong").active_self());
    EXPECT_EQ(t.store.harness().backend().vibrations(), 1);
    EXPECT_TRUE(t.store.harness().logged("platform: vibrate"));
    EXPECT_EQ(t.store.harness().times_played("audio/floor/wrong.ogg"), played_before + 1);

    // A tap on the right answer in the wait changes nothing, and starts the wait again.
    t.tap_answer(gate.random);
    // Stops 0.1 s short of a full pause after the second tap. Counted from the first tap, 0.25 s
    // earlier, the pause would already be over by 0.15 s, so a mark that still shows proves that
    // the second tap restarted the wait.
    const float pause = static_cast<float>(GateRules::first_pause);
    t.store.harness().run_seconds(pause - 0.1f);
    EXPECT_TRUE(t.gate_open());
    EXPECT_EQ(t.store.harness().backend().vibrations(), 1);
    EXPECT_TRUE(t.store.object("wrong").active_self()) << "still waiting for calm";
    EXPECT_EQ(listeners_on(gate), 0u);
    // Closing and opening again does not skip the wait.
    t.store.tap("btn_closeGate");
    // Opens the gate straight from the settings component, without going through the gear and the
    // lock again.
    t.store.component<scr_settings>("settings_panel").ParentGateway();
    t.store.harness().step();
    EXPECT_EQ(listeners_on(gate), 0u);
    EXPECT_EQ(step.text, "A new question once the tapping stops");
    // Nearly two pauses have now passed since the last tap on an answer, yet no button listens, so
    // reopening the gate began the wait afresh.
    t.store.harness().run_seconds(pause - 0.1f);
    EXPECT_EQ(listeners_on(gate), 0u);

    // Together with the step above this makes the pause plus 0.1 s, just enough for the new
    // question to arrive.
    t.store.harness().run_seconds(0.2f);
    EXPECT_FALSE(t.store.object("wrong").active_self()) << "a new question clears the mark";
    EXPECT_EQ(t.store.component<engine::Text>("answer").text, "");
    EXPECT_EQ(listeners_on(gate), 4u);
    EXPECT_EQ(step.text, "Question 1 of 2");
}

TEST(ParentalGate, TwoRightAnswersInARowOpenTheCornerAndTheReopenedGateStillAnswers) {
    Title t;
    t.open_gate();
    Parentalgate& gate = t.gate();
    auto& info = t.store.component<engine::Animator>("Info Space");
    auto& step = t.store.component<engine::Text>("step");
    EXPECT_EQ(step.text, "Question 1 of 2");

    // Tapped before anyone could have read it, even the right answer is wrong.
    t.tap_answer(gate.random);
    t.store.harness().run_seconds(0.3f);
    EXPECT_TRUE(t.store.object("wrong").active_self());
    // With the 0.3 s above, this runs past the whole pause counted from the early tap, so a fresh
    // question is up before the next answer.
    t.store.harness().run_seconds(static_cast<float>(GateRules::first_pause));

    // answer_right() first lets the reading time go by, which is the only difference from the
    // early tap above: both choose the button with the product.
    t.answer_right();
    t.store.harness().run_seconds(0.4f);
    EXPECT_TRUE(t.gate_open()) << "one right answer is not enough";
    EXPECT_FALSE(t.store.object("wrong").active_self());
    EXPECT_EQ(step.text, "Question 2 of 2");
    EXPECT_EQ(listeners_on(gate), 4u);
    EXPECT_FALSE(info.get_bool("play"));

    t.answer_right();
    // The checks stand on both sides of the 0.3 s success step: at 0.25 s the gate is still open,
    // at 0.35 s it has closed.
    t.store.harness().run_seconds(0.25f);
    EXPECT_TRUE(t.gate_open()) << "the success step waits 0.3 s";
    t.store.harness().run_seconds(0.1f);
    EXPECT_FALSE(t.gate_open());
    // Either sign will do: the parameter may still be set, or the animator may already have moved
    // on to the sliding state.
    EXPECT_TRUE(info.get_bool("play") || info.is_in_state("info_open"));
    t.store.harness().run_seconds(1);
    EXPECT_TRUE(info.is_in_state("shown"));
    EXPECT_FALSE(info.get_bool("play")) << "the end of the slide puts the parameter back";
    EXPECT_TRUE(t.opened.empty()) << "the corner opens; no link does";

    // Closed by its own success before its next question: opening it again must ask anew.
    t.store.component<scr_settings>("settings_panel").ParentGateway();
    t.store.harness().step();
    EXPECT_EQ(listeners_on(gate), 4u);
    EXPECT_EQ(t.store.component<engine::Text>("answer").text, "");
    EXPECT_EQ(step.text, "Question 1 of 2");
    // Puts the panel back to its resting state, so the slide checked below can only come from this
    // second pass and not from the first one.
    info.play("hidden");
    t.pass_gate();
    EXPECT_FALSE(t.gate_open());
    EXPECT_TRUE(info.get_bool("play") || info.is_in_state("info_open"));
}

TEST(ParentalGate, AChildMashingTheAnswersDoesNotGetThrough) {
    // By touch on the real gate: the gate that passed any right answer let this child
    // through in most runs within a few seconds.
    int passes = 0;
    // The seed drives both the title's questions and the child's taps, so each of the twelve runs
    // differs from the others and can be repeated exactly.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Title t(seed);
        t.open_gate();
        engine::Random taps(seed);
        // Ends early once the gate closes, since a closed gate is the pass being counted.
        for (int tap = 0; tap < 40 && t.gate_open(); ++tap) {
            t.tap_answer(taps.range(0, 4));
            t.store.harness().step(taps.range(4, 22));  // 3 to 10 taps a second
        }
        // Longer than the 0.3 s success step, so a pass earned by the very last tap is counted
        // too.
        t.store.harness().run_seconds(0.4f);
        passes += !t.gate_open();
    }
    EXPECT_EQ(passes, 0);
}

TEST(ParentalGate, SpeaksTheQuestionPartByPartAndStopsWhenClosed) {
    Title t;
    t.open_gate();
    // The clip names are built now, from the question on show; the multiplynos() call further down
    // overwrites both factors.
    const std::string first = "audio/title/num_" + std::to_string(Parentalgate::no1) + ".ogg";
    const std::string second = "audio/title/num_" + std::to_string(Parentalgate::no2) + ".ogg";
    EXPECT_EQ(t.store.harness().times_played("audio/title/gate_ask.ogg"), 1);
    t.store.harness().run_seconds(6);
    EXPECT_EQ(t.store.harness().times_played("audio/title/times.ogg"), 1);
    // At least once, not exactly once: a question such as 3 x 3 uses the same clip for both
    // factors and plays it twice.
    EXPECT_GE(t.store.harness().times_played(first), 1);
    EXPECT_GE(t.store.harness().times_played(second), 1);

    const auto& played = t.store.harness().backend().played();
    // Searches the log backwards, so it gives the time of the latest play of a clip. The clip must
    // be in the log, because the result is dereferenced as it is.
    auto at = [&](const std::string& clip) {
        return std::find_if(played.rbegin(), played.rend(),
                            [&](const auto& p) { return p.clip == clip; })
            ->time;
    };
    EXPECT_LT(at("audio/title/gate_ask.ogg"), at("audio/title/times.ogg"));

    // Starts a new spoken question and closes the gate straight away. Six seconds were enough to
    // reach "times" in the first question, so a count that stays at 1 means the speech was cut
    // off.
    t.gate().multiplynos();
    t.store.tap("btn_closeGate");
    t.store.harness().run_seconds(6);
    EXPECT_FALSE(t.gate_open());
    EXPECT_EQ(t.store.harness().times_played("audio/title/times.ogg"), 1)
        << "closing the gate ends the question being spoken";
}

}  // namespace
