// The pulse hints: the rest, the burst with its sound, the ease back and the longer rest;
// objects that cannot pulse; switching a hint off and on; the first-time hand; the interface
// rectangle's quicker pulse; the vegetable stands' second gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/common/RectTransAfterSomeSec.h"
#include "game/common/ScaleAfterSomeSec.h"
#include "game/common/ScaleForVeg.h"
#include "tests/support/harness.h"

namespace {

constexpr const char* bell = "audio/shelf/blink.ogg";

struct PulseFixture : ::testing::Test {
    testing_support::Harness h;

    // A hint with one clip on a source of its own object.
    template <class Hint>
    Hint& hint_on(engine::Object& o) {
        auto* source = o.add_component<engine::AudioSource>();
        auto* hint = o.add_component<Hint>();
        hint->audioSource = source;
        hint->audioClip = {h->assets().clip(bell)};
        return *hint;
    }
    engine::Object& object_at_scale(float s) {
        engine::Object& o = h->create_object("hinted");
        o.transform.scale = {s, s, s};
        return o;
    }
    // Steps until `done` or `seconds` have passed; the seconds it took, or -1.
    template <class Done>
    float seconds_until(Done&& done, float seconds) {
        for (float t = 0; t < seconds; t += testing_support::Harness::frame_time) {
            if (done()) return t;
            h.step();
        }
        return -1;
    }
};

TEST_F(PulseFixture, RestsThenBurstsThreePeaksWithASoundThenEasesBackAndRestsLonger) {
    h->settings().set_int("exp", 1);
    engine::Object& o = object_at_scale(1);
    auto& hint = hint_on<ScaleAfterSomeSec>(o);
    h.step();

    h.run_seconds(2.9f);
    EXPECT_FLOAT_EQ(o.transform.scale.x, 1) << "moved during the first rest";
    EXPECT_EQ(h.times_played(bell), 0);
    EXPECT_TRUE(hint.resting());

    // From 1.0 to 1.05 at 0.5 a second: the first peak about 0.1 s into the burst.
    const float to_peak = seconds_until([&] { return hint.peaks() == 1; }, 1);
    EXPECT_NEAR(2.9f + to_peak, 3.1f, 0.05f);
    EXPECT_EQ(h.times_played(bell), 1) << "the burst starts with its sound";
    EXPECT_GE(o.transform.scale.x, 1.05f);
    EXPECT_FLOAT_EQ(o.transform.scale.x, o.transform.scale.y);

    // Three peaks, with a trough below 0.95 between them, then the burst ends.
    float lowest = 2, highest = 0, lowest_z = 2;
    const float burst = seconds_until(
        [&] {
            lowest = std::min(lowest, o.transform.scale.x);
            highest = std::max(highest, o.transform.scale.x);
            return hint.resting();
        },
        3);
    ASSERT_GT(burst, 0) << "the burst never ended";
    EXPECT_LE(lowest, 0.95f);
    EXPECT_LT(highest, 1.06f);

    // The ease back brings x and y close to the start and keeps z where it started.
    for (int i = 0; i < 30; ++i) {
        h.step();
        lowest_z = std::min(lowest_z, o.transform.scale.z);
    }
    EXPECT_NEAR(o.transform.scale.x, 1, 0.01f);
    EXPECT_GT(lowest_z, 0.9f) << "the ease back flattens the object";

    // The longer rest: 13 s without movement, then the next burst with its sound.
    const engine::Vec3 rested = o.transform.scale;
    h.run_seconds(12);
    EXPECT_EQ(o.transform.scale, rested);
    EXPECT_EQ(h.times_played(bell), 1);
    h.run_seconds(1.2f);
    EXPECT_EQ(h.times_played(bell), 2);
    EXPECT_NE(o.transform.scale, rested);
}

TEST_F(PulseFixture, AnObjectWithoutAPositiveStartingSizeNeverPulses) {
    for (float start : {0.0f, -1.0f}) {
        SCOPED_TRACE(start);
        engine::Object& o = object_at_scale(start);
        hint_on<ScaleAfterSomeSec>(o);
        h.run_seconds(6);
        EXPECT_FLOAT_EQ(o.transform.scale.x, start);
        h->destroy(o);
        h.step();
    }
}

TEST_F(PulseFixture, SwitchedOffAHintStaysStillAndSilentAndSwitchedOnItPulsesWithItsSound) {
    h->settings().set_int("exp", 1);
    engine::Object& o = object_at_scale(1);
    auto& hint = hint_on<ScaleAfterSomeSec>(o);
    h.step();
    h.run_seconds(3.05f);
    hint.ControlTheScaleCore(false);
    const engine::Vec3 frozen = o.transform.scale;
    h.run_seconds(20);
    EXPECT_EQ(o.transform.scale, frozen);
    EXPECT_EQ(h.times_played(bell), 1) << "the silenced hint played after its rest";

    hint.ControlTheScaleCore(true);
    EXPECT_TRUE(hint.audioSource) << "switched back on without its sound";
    h.step(3);
    EXPECT_NE(o.transform.scale, frozen);
}

TEST_F(PulseFixture, AFirstTimePlayerSeesTheHandAfterASecondAndNeverOnceATripHasStarted) {
    for (bool trip_started : {false, true}) {
        SCOPED_TRACE(trip_started);
        testing_support::Harness fresh;
        if (trip_started) fresh->settings().set_int("exp", 1);
        engine::Object& hand = fresh->create_object("hand");
        hand.set_active(false);
        engine::Object& o = fresh->create_object("hinted");
        auto* hint = o.add_component<ScaleAfterSomeSec>();
        hint->Hand_rep = &hand;
        fresh.run_seconds(0.9f);
        EXPECT_FALSE(hand.active_self());
        fresh.run_seconds(0.2f);
        EXPECT_EQ(hand.active_self(), !trip_started);
    }
    // Without a hand the hint says so and pulses on.
    engine::Object& o = object_at_scale(1);
    hint_on<ScaleAfterSomeSec>(o);
    h.run_seconds(3.2f);
    EXPECT_TRUE(h.logged("has no hand to show"));
    EXPECT_GT(o.transform.scale.x, 1);
}

TEST_F(PulseFixture, AnInterfaceRectanglePulsesItsSizeAfterFiveSecondsAndStaysWhereTheBurstLeftIt) {
    engine::Object& o = h->create_object("button");
    auto* rect = o.add_component<engine::UiRect>();
    rect->size = {200, 100};
    auto& hint = hint_on<RectTransAfterSomeSec>(o);
    h.step();
    h.run_seconds(4.9f);
    EXPECT_EQ(rect->size, engine::Vec2(200, 100));
    h.run_seconds(0.2f);
    EXPECT_EQ(h.times_played(bell), 1);
    // 45 layout units a second on both sides.
    const engine::Vec2 before = rect->size;
    h.step();
    EXPECT_NEAR(rect->size.x - before.x, 45 * testing_support::Harness::frame_time, 1e-3f);
    EXPECT_NEAR(rect->size.y - before.y, 45 * testing_support::Harness::frame_time, 1e-3f);

    ASSERT_GT(seconds_until([&] { return hint.resting(); }, 60), 0);
    h.step(2);
    const engine::Vec2 left = rect->size;
    h.run_seconds(19.9f);
    EXPECT_EQ(rect->size, left) << "the rest between bursts is 20 s";
    h.run_seconds(0.2f);
    EXPECT_EQ(h.times_played(bell), 2);
}

TEST_F(PulseFixture, AVegetableStandStaysStillUntilItsGateOpensAndItIsLetGo) {
    engine::Object& o = object_at_scale(1);
    auto& hint = hint_on<ScaleForVeg>(o);
    h.step(2);  // the gate is shut on the first frame: the rest is cancelled
    h.run_seconds(5);
    EXPECT_TRUE(hint.resting());
    EXPECT_FLOAT_EQ(o.transform.scale.x, 1);
    EXPECT_EQ(h.times_played(bell), 0);

    hint.SecondryBool(true);
    hint.Continue();
    EXPECT_EQ(h.times_played(bell), 1);
    ASSERT_GT(seconds_until([&] { return hint.resting(); }, 3), 0);
    EXPECT_EQ(hint.counterLimit, 0) << "later bursts have one peak";

    // Shutting the gate freezes the stand where it is.
    hint.SecondryBool(false);
    const engine::Vec3 frozen = o.transform.scale;
    h.run_seconds(15);
    EXPECT_EQ(o.transform.scale.x, frozen.x);
    EXPECT_TRUE(hint.resting());
}

}  // namespace
