// The headless backend's record of sounds stays flat however long a run plays.
#include "engine/backend/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HeadlessSounds, TheRecordKeepsTheNewestAndForgetsWhatEnded) {
    engine::HeadlessBackend backend;
    engine::AudioClip tick{"tick", "audio/ui/tick.ogg", 0.5f};
    engine::AudioClip last{"last", "audio/ui/last.ogg", 0.5f};
    engine::AudioClip music{"music", "audio/title/music.ogg", 30.0f};
    const engine::SoundId looping = backend.play_sound(music, 1, true);
    const std::size_t plays = 3 * engine::HeadlessBackend::played_kept;
    engine::SoundId latest = 0;
    for (std::size_t i = 0; i < plays; ++i) {
        backend.set_time(static_cast<double>(i) * 0.1);
        latest = backend.play_sound(i + 1 == plays ? last : tick, 1, false);
    }
    EXPECT_EQ(backend.played().size(), engine::HeadlessBackend::played_kept);
    EXPECT_EQ(backend.played_total(), plays + 1);
    EXPECT_EQ(backend.played().back().clip, "audio/ui/last.ogg");
    EXPECT_EQ(backend.played().front().clip, "audio/ui/tick.ogg");
    // Half-second ticks every tenth of a second: only the last few, and the loop, still play.
    EXPECT_LE(backend.sounds_tracked(), 7u);
    EXPECT_TRUE(backend.is_sound_playing(latest));
    EXPECT_TRUE(backend.is_sound_playing(looping));
    backend.set_time(1e6);
    EXPECT_FALSE(backend.is_sound_playing(latest));
    EXPECT_TRUE(backend.is_sound_playing(looping));
}

}  // namespace
