/*
 * Checks when a sound source starts, stops and stays silent, and how particle bursts move, fade
 * and reach the drawn frame. The sound tests share a fixture holding one source with a real clip,
 * while each particle test builds its own harness and emitter. A test sets component fields, calls
 * play or stop, advances the harness by frames or seconds, then reads what the backend recorded.
 * Fields are set before the play call they should affect, and time must be advanced before a
 * delayed start or particle movement can show.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/harness.h"

namespace {

using engine::AudioSource;
using testing_support::Harness;

constexpr const char* tap = "audio/ui/tap.ogg";

// GoogleTest builds a new fixture for each test, so the play counts start from zero. The two
// pointers refer to objects living in the harness's world and are not freed here.
struct AudioTest : ::testing::Test {
    Harness h;
    engine::Object* speaker = nullptr;
    AudioSource* source = nullptr;
    void SetUp() override {
        speaker = &h->create_object("speaker");
        source = speaker->add_component<AudioSource>();
        source->clip = h->assets().clip(tap);
        // A fatal failure in SetUp keeps the test body from running, so a missing clip is reported
        // here and not as a play that never happened.
        ASSERT_NE(source->clip, nullptr);
    }
};

TEST_F(AudioTest, DelayedPlayStartsAfterTheDelayInGameTime) {
    h.step();
    source->volume = 0.5f;
    source->loop = true;
    double asked = h->clock().time();
    source->play_delayed(0.5f);
    EXPECT_TRUE(source->is_pending());
    // The two runs bracket the half-second delay: nothing at 0.45 s, one play by 0.55 s.
    h.run_seconds(0.45f);
    EXPECT_EQ(h.times_played(tap), 0);
    EXPECT_FALSE(source->is_playing());
    h.run_seconds(0.1f);
    ASSERT_EQ(h.times_played(tap), 1);
    const auto& played = h.backend().played().back();
    // A delayed play can only start on a frame, so the start may miss the exact moment by up to
    // one and a half frames of a sixtieth.
    EXPECT_NEAR(played.time - asked, 0.5, 1.5 / 60);
    EXPECT_TRUE(played.loop);
    EXPECT_FLOAT_EQ(played.volume, 0.5f * engine::Audio::headroom);
    EXPECT_TRUE(source->is_playing());
    EXPECT_FALSE(source->is_pending());
    h.run_seconds(1);
    // A looping sound counts as one play however long it runs.
    EXPECT_EQ(h.times_played(tap), 1);

    // Paused game time holds a delayed play back.
    source->stop();
    h->clock().set_time_scale(0);
    source->play_delayed(0.1f);
    // The frames still run here, but at time scale 0 they add no game time, so the 0.1 s delay
    // never elapses.
    h.step(30);
    EXPECT_EQ(h.times_played(tap), 1);
    h->clock().set_time_scale(1);
    h.run_seconds(0.2f);
    EXPECT_EQ(h.times_played(tap), 2);
}

TEST_F(AudioTest, StopSilencesAndCancelsAPendingPlay) {
    source->play();
    EXPECT_TRUE(source->is_playing());
    source->stop();
    EXPECT_FALSE(source->is_playing());

    source->play_delayed(0.5f);
    h.run_seconds(0.2f);
    source->stop();
    // This runs to 1.2 s after the request, well past the 0.5 s delay, so a play that survived
    // stop would be counted.
    h.run_seconds(1);
    EXPECT_EQ(h.times_played(tap), 1);  // only the first, immediate play
    EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioTest, DisabledOrInactiveSourceStaysSilentAndLogsNothing) {
    struct Case {
        const char* name;
        std::function<void(AudioTest&)> act;
    };
    const Case cases[] = {
        {"disabled, play",
         [](AudioTest& t) {
             t.source->set_enabled(false);
             t.source->play();
         }},
        {"disabled, delayed",
         [](AudioTest& t) {
             t.source->set_enabled(false);
             t.source->play_delayed(0.1f);
         }},
        {"inactive, play",
         [](AudioTest& t) {
             t.speaker->set_active(false);
             t.source->play();
         }},
        {"disabled while waiting",
         [](AudioTest& t) {
             t.source->play_delayed(0.2f);
             t.source->set_enabled(false);
         }},
        {"deactivated while waiting",
         [](AudioTest& t) {
             t.source->play_delayed(0.2f);
             t.speaker->set_active(false);
         }},
        {"no clip",
         [](AudioTest& t) {
             t.source->clip = nullptr;
             t.source->play();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case left behind: a disabled source, an inactive object or a
        // null clip.
        source->set_enabled(true);
        speaker->set_active(true);
        source->clip = h->assets().clip(tap);
        h.backend().clear_played();
        // Counted after the reset and before the action, so a line logged by either the call or
        // the wait fails the case.
        std::size_t lines = h->log().lines().size();
        c.act(*this);
        // Outlasts the longest delay used above, 0.2 s.
        h.run_seconds(0.5f);
        EXPECT_EQ(h.times_played(tap), 0);
        EXPECT_EQ(h->log().lines().size(), lines);
    }
}

TEST_F(AudioTest, DisablingAPlayingSourceStopsItAndPlayOnAwakePlaysOnEnable) {
    source->play();
    source->set_enabled(false);
    EXPECT_FALSE(source->is_playing());

    source->play_on_awake = true;
    // Drops the first play from the record, so the count below belongs to enabling alone, with no
    // frame run in between.
    h.backend().clear_played();
    source->set_enabled(true);
    EXPECT_EQ(h.times_played(tap), 1);
    EXPECT_TRUE(source->is_playing());
}

TEST(Particles, BurstFliesFadesAndDrawsOnTopOfTheWorld) {
    Harness h;
    auto& fx = h->create_object("sparkle");
    fx.transform.position = {1, 2, 0};
    auto* ps = fx.add_component<engine::ParticleSystem>();
    ps->count = 12;
    ps->lifetime = 0.5f;
    ps->speed = 4;
    ps->spread = 0;  // straight up
    ps->color = {1, 1, 0, 1};
    EXPECT_FALSE(ps->is_playing());
    ps->play();
    EXPECT_TRUE(ps->is_playing());
    h.step(6);
    // Six frames are far short of the half-second lifetime, so the whole burst is still alive.
    ASSERT_EQ(ps->particles().size(), 12u);
    for (const auto& p : ps->particles()) {
        EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
        EXPECT_GT(p.position.y, 2.0f);
    }
    const auto& drawn = h.backend().last_frame().world;
    ASSERT_GE(drawn.size(), 12u);
    // The list is in drawing order, so the last entry lies on top.
    EXPECT_EQ(drawn.back().object_id, fx.slot_id().index);
    h.run_seconds(0.5f);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->is_playing());

    ps->loop = true;
    ps->play();
    // Four lifetimes long, so particles still present must come from renewed bursts.
    h.run_seconds(2);
    EXPECT_TRUE(ps->is_playing());
    EXPECT_FALSE(ps->particles().empty());
    ps->stop();
    EXPECT_FALSE(ps->is_playing());
    h.step();
    EXPECT_TRUE(h.backend().last_frame().world.empty());
}

TEST(Particles, APaletteGivesEachParticleOneOfItsColoursThroughItsWholeFade) {
    Harness h;
    auto& fx = h->create_object("confetti");
    auto* ps = fx.add_component<engine::ParticleSystem>();
    ps->count = 60;
    ps->lifetime = 1;
    ps->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    ps->play();
    // Gives the palette index of a particle's colour, or -1 for none. Alpha is left out because it
    // changes with the fade, while red, green and blue must match exactly.
    auto colour_of = [&](const engine::Particle& p) {
        for (std::size_t i = 0; i < ps->colors.size(); ++i) {
            const engine::Color& c = ps->colors[i];
            if (p.color.r == c.r && p.color.g == c.g && p.color.b == c.b) return int(i);
        }
        return -1;
    };
    std::vector<int> first;
    for (const auto& p : ps->particles()) first.push_back(colour_of(p));
    for (int c = 0; c < 3; ++c) EXPECT_NE(std::count(first.begin(), first.end(), c), 0) << c;
    EXPECT_EQ(std::count(first.begin(), first.end(), -1), 0);
    // Late in life the alpha fades but each particle keeps the colour it was sent out with.
    h.run_seconds(0.75f);
    ASSERT_FALSE(ps->particles().empty());
    // Matching by index needs the particles to keep their order and none to have died, which holds
    // at 0.75 s of a 1 s lifetime.
    for (std::size_t i = 0; i < ps->particles().size(); ++i) {
        EXPECT_EQ(colour_of(ps->particles()[i]), first[i]);
        EXPECT_LT(ps->particles()[i].color.a, 1.0f);
    }
}

TEST(Particles, OnAnInterfaceElementBurstFromItsCentreOverTheInterface) {
    Harness h;
    h.backend().set_screen_size({1024, 768});
    auto& cam = h->create_object("Main Camera");
    cam.add_component<engine::Camera>()->orthographic_size = 5;  // 76.8 pixels a unit
    auto& canvas = h->create_object("canvas");
    canvas.add_component<engine::Canvas>();
    auto& panel = h->create_object("panel", &canvas);
    auto* rect = panel.add_component<engine::UiRect>();
    // With anchors and pivot at the lower left corner, the panel starts at (100, 200), and half
    // its size puts the centre at (120, 230), where the particles must begin.
    rect->anchor_min = rect->anchor_max = {0, 0};
    rect->pivot = {0, 0};
    rect->anchored_position = {100, 200};
    rect->size = {40, 60};
    auto* ps = panel.add_component<engine::ParticleSystem>();
    ps->count = 5;
    ps->speed = 1;
    ps->spread = 0;  // straight up
    ps->play();
    for (const auto& p : ps->particles()) EXPECT_EQ(p.position, (engine::Vec2{120, 230}));
    h.step(3);
    for (const auto& p : ps->particles()) {
        EXPECT_NEAR(p.position.x, 120, 1e-3f);
        // One world unit a second is 76.8 pixels a second on this screen; each particle
        // takes 0.6 to 1 times the speed.
        const float full = 76.8f * 3 * Harness::frame_time;
        // At 60 frames a second, three frames give a full distance of 3.84 pixels, so heights must
        // lie between about 232.3 and 233.8.
        EXPECT_GE(p.position.y, 230 + 0.6f * full - 0.01f);
        EXPECT_LE(p.position.y, 230 + full + 0.01f);
    }
    // Particles on an interface element go to the overlay list, one entry each, and none to the
    // world list.
    EXPECT_TRUE(h.backend().last_frame().world.empty());
    EXPECT_EQ(h.backend().last_frame().overlay.size(), 5u);
}

}  // namespace
