// The gate's rules against a child tapping at random and for a grown-up who reads: a seeded
// tapper hammers the rules for a minute of game time, run after run, frame by frame as the
// gate sees it (presses noted in the frame they land, answers on the release, the next
// question looked for every frame).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/random.h"
#include "game/title/gate_rules.h"

namespace {

constexpr double frame = 1.0 / 60;

// How long a tapper leaves between two presses.
using Pace = std::function<double(engine::Random&)>;

struct Attempt {
    bool passed = false;
    double seconds = 0;  // until the pass
};

// A minute of taps on the four answers, each landing on one of them at random; the right
// answer sits on the second, third or fourth, drawn anew for every question.
Attempt tap_at_random(engine::Random& rng, const Pace& pace, double minute = 60) {
    GateRules rules;
    int right_place = rng.range(1, 4);
    if (rules.opened(0)) rules.asked(0);
    double next_press = pace(rng);
    double release = -1;
    int tapped = 0;
    for (double now = frame; now < minute; now += frame) {
        if (release < 0 && now >= next_press) {
            rules.touched(now);
            tapped = rng.range(0, 4);
            release = now + frame * rng.range(1, 7);
        }
        if (release >= 0 && now >= release) {
            const bool right = tapped == right_place;
            if (rules.answered(now, right) == GateRules::Outcome::passed) return {true, now};
            release = -1;
            next_press = now + pace(rng);
        }
        if (rules.question_due(now)) {
            rules.asked(now);
            right_place = rng.range(1, 4);
        }
    }
    return {};
}

double uniform(engine::Random& rng, double low, double high) {
    return low + (high - low) * rng.value();
}

TEST(GateRules, RandomTappingForAMinuteAlmostNeverPasses) {
    struct Tapper {
        const char* who;
        Pace pace;
        double ceiling;  // the share of runs that may pass
    };
    const Tapper tappers[] = {
        {"mashing, 2 to 10 taps a second", [](auto& r) { return uniform(r, 0.1, 0.5); }, 0.01},
        {"mashing with pauses of up to 4 s",
         [](auto& r) { return r.value() < 0.75f ? uniform(r, 0.1, 0.4) : uniform(r, 0.5, 4); },
         0.01},
        {"any pace from 0.1 s to 3 s between taps",
         [](auto& r) { return 0.1 * std::pow(30.0, r.value()); }, 0.01},
        // One careful guess at a time is no mashing: no gate of four answers and two questions
        // can do better than the first two blind guesses (1 in 16); the growing pause keeps
        // the whole minute below that (about 3 in 100 over 20,000 runs).
        {"one slow guess every 1 to 3 s", [](auto& r) { return uniform(r, 1, 3); }, 1.0 / 16},
    };
    constexpr int runs = 2000;
    engine::Random rng(2027);
    for (const Tapper& t : tappers) {
        int passes = 0;
        for (int i = 0; i < runs; ++i) passes += tap_at_random(rng, t.pace).passed;
        std::printf("gate mashed by %s: %d of %d runs passed\n", t.who, passes, runs);
        EXPECT_LT(passes, runs * t.ceiling) << t.who;
    }
}

// A grown-up who reads each question for `read` seconds and then taps, wrong `mistakes`
// times first.
Attempt grown_up(double read, int mistakes) {
    GateRules rules;
    EXPECT_TRUE(rules.opened(0));
    rules.asked(0);
    double question_at = 0;
    for (double now = frame; now < 120; now += frame) {
        if (rules.question_due(now)) {
            rules.asked(now);
            question_at = now;
        }
        if (rules.waiting_for_answer() && now - question_at >= read) {
            rules.touched(now);
            const bool right = mistakes-- <= 0;
            if (rules.answered(now + 2 * frame, right) == GateRules::Outcome::passed)
                return {true, now + 2 * frame};
        }
    }
    return {};
}

TEST(GateRules, AGrownUpWhoReadsPassesInAFewSeconds) {
    struct Case {
        double read;
        int mistakes;
        double within;
    };
    for (Case c : {Case{1.6, 0, 3.7}, Case{3.0, 0, 6.7}, Case{1.6, 1, 7.5}, Case{1.6, 2, 13}}) {
        const Attempt run = grown_up(c.read, c.mistakes);
        std::printf("a grown-up reading %.1f s with %d mistakes passes after %.2f s\n", c.read,
                    c.mistakes, run.seconds);
        EXPECT_TRUE(run.passed);
        EXPECT_LE(run.seconds, c.within) << c.read << " s, " << c.mistakes << " mistakes";
    }
}

TEST(GateRules, AnAnswerBeforeTheQuestionCouldBeReadIsWrong) {
    GateRules rules;
    rules.opened(0);
    rules.asked(0);
    rules.touched(GateRules::read_seconds - 0.1);
    EXPECT_EQ(rules.answered(GateRules::read_seconds, true), GateRules::Outcome::too_soon);

    // Nor right after another touch, however long the question has been up.
    rules = GateRules();
    rules.opened(0);
    rules.asked(0);
    rules.touched(5);
    rules.touched(5.3);
    EXPECT_EQ(rules.answered(5.4, true), GateRules::Outcome::too_soon);
    EXPECT_DOUBLE_EQ(rules.pause(), GateRules::first_pause) << "and counts as wrong";

    // A click whose press the gate never saw counts from the click itself.
    rules = GateRules();
    rules.opened(0);
    rules.asked(0);
    EXPECT_EQ(rules.answered(2, true), GateRules::Outcome::one_more);
    EXPECT_FALSE(rules.question_due(2 + GateRules::next_after_right - 0.01));
    EXPECT_TRUE(rules.question_due(2 + GateRules::next_after_right + 1e-6));
    EXPECT_EQ(rules.answered(3, true), GateRules::Outcome::ignored) << "no question is up";
}

TEST(GateRules, AfterAWrongAnswerTheNextQuestionWaitsForCalmThatGrowsAndOutlivesClosing) {
    GateRules rules;
    rules.opened(0);
    rules.asked(0);
    double now = 2;
    for (double pause : {2.0, 4.0, 8.0, 16.0, 16.0}) {
        EXPECT_EQ(rules.answered(now, false), GateRules::Outcome::wrong);
        EXPECT_DOUBLE_EQ(rules.pause(), pause);
        rules.touched(now + 1);  // a touch in the wait starts it again
        EXPECT_FALSE(rules.question_due(now + pause));
        EXPECT_TRUE(rules.question_due(now + 1 + pause));
        now += 1 + pause;
        rules.asked(now);
        now += 2;
    }
    EXPECT_EQ(rules.answered(now, false), GateRules::Outcome::wrong);
    EXPECT_FALSE(rules.opened(now + 1)) << "closing and opening does not skip the pause";
    EXPECT_FALSE(rules.question_due(now + 1 + 15));
    EXPECT_TRUE(rules.opened(now + 1 + 17)) << "once the pause is over, a fresh question";
    rules.asked(now + 18);
    rules.answered(now + 20, true);
    rules.asked(now + 21);
    EXPECT_EQ(rules.answered(now + 23, true), GateRules::Outcome::passed);
    EXPECT_DOUBLE_EQ(rules.pause(), 0) << "a pass forgets the wrong answers";
}

}  // namespace
