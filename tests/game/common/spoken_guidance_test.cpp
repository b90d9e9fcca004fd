// A scene's spoken guidance: the opening line, the last instruction again when the child is
// idle (not while the game sounds, not during a celebration), and praise taking turns.
#include "game/common/SpokenGuidance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace {

using testing_support::Harness;

// Steps a SpokenGuidance component through a headless scene and judges it by how often each clip
// was played. The fixture builds two spoken lines, a celebration object and the guidance itself,
// the last two inactive. A test first changes the fields it cares about, then calls open(), which
// switches the guidance on and runs one frame. Waits are computed from clip lengths and the
// component's own delays, so they follow when either is retuned.
constexpr const char* first_line = "audio/floor/pick_cart.ogg";
constexpr const char* second_line = "audio/floor/find_shop.ogg";

struct Guidance : ::testing::Test {
    Harness h;
    engine::AudioSource* first = nullptr;
    engine::AudioSource* second = nullptr;
    engine::Object* party = nullptr;
    SpokenGuidance* guidance = nullptr;

    // Each source sits on an object of its own, so a test can switch off one line without touching
    // the other. A missing clip is reported here with its path, before line_length() reads through
    // the pointer.
    engine::AudioSource* source(const char* name, const char* clip) {
        auto* s = h->create_object(name).add_component<engine::AudioSource>();
        s->clip = h->assets().clip(clip);
        EXPECT_NE(s->clip, nullptr) << clip;
        return s;
    }
    void SetUp() override {
        first = source("first", first_line);
        second = source("second", second_line);
        party = &h->create_object("party");
        party->set_active(false);
        engine::Object& o = h->create_object("guidance");
        // Inactive before the component is added, so a test can still set sayFirst, lines or the
        // praise pool before open() wakes it.
        o.set_active(false);
        guidance = o.add_component<SpokenGuidance>();
        guidance->lines = {engine::Ref<engine::AudioSource>(first),
                           engine::Ref<engine::AudioSource>(second)};
        guidance->quietWhile = {engine::Ref<engine::Object>(party)};
    }
    void open() {
        guidance->object().set_active(true);
        h.step();
    }
    float line_length(const engine::AudioSource* s) const { return s->clip->length_seconds; }
};

TEST_F(Guidance, SaysTheFirstLineAsTheSceneOpensThenTheLastHeardWhenTheChildIsIdle) {
    open();
    h.run_seconds(guidance->openingDelay + 0.1f);
    EXPECT_EQ(h.times_played(first_line), 1);

    // The scene moves on to its second step and says so itself.
    h.run_seconds(line_length(first) + 1);
    // Played straight on the source, not through the guidance: the later hint must come from
    // noticing which line sounded last.
    second->play();
    h.run_seconds(line_length(second) + guidance->idleSeconds - 1);
    EXPECT_EQ(h.times_played(second_line), 1)
        << "no hint before the child has been idle long enough";
    // The idle wait counts from the end of the line. The run above stopped 1 s short of it, so 1.2
    // s more passes it by 0.2 s.
    h.run_seconds(1.2f);
    EXPECT_EQ(h.times_played(second_line), 2) << "the last instruction again";
    EXPECT_EQ(h.times_played(first_line), 1);

    // A touch starts the wait again.
    h.run_seconds(line_length(second) + guidance->idleSeconds - 2);
    // The next hint is about 1.8 s away here. The 3 s that follow run past that moment, so an
    // unchanged count shows that the tap restarted the wait.
    h.tap_screen({10, 10});
    h.run_seconds(3);
    EXPECT_EQ(h.times_played(second_line), 2);
    h.run_seconds(guidance->idleSeconds);
    EXPECT_EQ(h.times_played(second_line), 3);
}

TEST_F(Guidance, KeepsQuietWhileTheGameSoundsOrCelebratesAndSkipsAStepThatIsOver) {
    // Without the opening line, each play of first_line counted below is a hint.
    guidance->sayFirst = false;
    open();
    // A long effect (the wheel's turn) holds the wait; a loop of ambience does not.
    auto* effect = source("effect", "audio/reward/wheel_spin.ogg");
    auto* ambience = source("ambience", "audio/floor/walk.ogg");
    ambience->loop = true;
    ambience->play();
    h.run_seconds(guidance->idleSeconds - 1);
    effect->play();
    h.run_seconds(line_length(effect) - 0.5f);
    EXPECT_EQ(h.times_played(first_line), 0) << "the wait stands still while the game sounds";
    // The wait had 1 s left when the effect began. Of these 1.6 s the effect takes its last 0.5
    // and leaves 1.1 for the wait, enough if it was paused but not if it had started afresh.
    h.run_seconds(1.6f);
    EXPECT_EQ(h.times_played(first_line), 1);
    h.run_seconds(line_length(first));

    party->set_active(true);
    h.run_seconds(guidance->idleSeconds * 2);
    EXPECT_EQ(h.times_played(first_line), 1) << "no hint over the celebration";
    party->set_active(false);

    // The first step's object has gone: its line cannot be said, the next one is.
    first->object().set_active(false);
    h.run_seconds(guidance->idleSeconds + 0.1f);
    EXPECT_EQ(h.times_played(first_line), 1);
    EXPECT_EQ(h.times_played(second_line), 1);
}

TEST_F(Guidance, PraiseTakesTurnsThroughItsPoolNeverTwiceRunning) {
    // No lines, so no hint can sound between the praises.
    guidance->lines.clear();
    auto* praise = source("praise", "audio/shelf/well_done.ogg");
    const std::vector<std::string> pool = {"audio/praise/well_done.ogg",
                                           "audio/praise/great_job.ogg", "audio/praise/super.ogg"};
    guidance->praise = engine::Ref<engine::AudioSource>(praise);
    for (const auto& clip : pool) guidance->praisePool.push_back(h->assets().clip(clip));
    open();

    std::vector<std::string> heard;
    for (int i = 0; i < 4; ++i) {
        // The clip is read right after play() with no frame between, so the pool's choice must
        // already be in place by then.
        praise->play();
        heard.push_back(praise->clip->path);
        h.run_seconds(praise->clip->length_seconds + 0.1f);
    }
    for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_NE(heard[i], heard[i - 1]) << i;
    for (const auto& clip : heard) EXPECT_NE(std::find(pool.begin(), pool.end(), clip), pool.end());
    // With three clips in the pool, the checks work together: heard[2] differs from heard[1] and
    // from heard[3], which equals heard[0], so it must be the third clip.
    EXPECT_EQ(heard[3], heard[0]) << "every line of the pool has its turn before one comes back";
    EXPECT_EQ(h.times_played("audio/shelf/well_done.ogg"), 0) << "the scene's own clip gives way";
}

}  // namespace
