// Decoded sounds are kept up to a budget: past it the longest unplayed go, and never one that
// sounds now. Runs on SDL's dummy sound device, which plays in real time and is heard nowhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/sdl_audio.h"

namespace engine {
namespace {

constexpr int rate = 44100;  // the mixer's own, so a file decodes to its own size
constexpr std::size_t bytes_per_second = rate * 2 * 2;

void put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}

// A silent 16-bit stereo WAV of `pcm_bytes` bytes of samples.
void write_wav(const std::filesystem::path& file, std::uint32_t pcm_bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    put32(out, 36 + pcm_bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 2);
    put32(out, rate);
    put32(out, rate * 4);
    put16(out, 4);
    put16(out, 16);
    out.write("data", 4);
    put32(out, pcm_bytes);
    out.write(std::string(pcm_bytes, '\0').data(), pcm_bytes);
}

AudioClip clip(const std::string& name) {
    AudioClip c;
    c.path = name;
    c.category = AudioCategory::effects;
    return c;
}

class DecodedSounds : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ =
            std::filesystem::temp_directory_path() / ("sdl_audio_test_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        for (char name = 'a'; name <= 'f'; ++name)
            write_wav(folder_ / (std::string(1, name) + ".wav"), sound_bytes);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    static constexpr std::uint32_t sound_bytes = bytes_per_second / 4;  // a quarter second
    std::filesystem::path folder_;
};

TEST_F(DecodedSounds, PastTheBudgetTheLongestUnplayedGoAndComeBackWhenAskedFor) {
    SdlAudio audio(folder_, nullptr, 3 * sound_bytes);
    ASSERT_TRUE(audio.has_device());
    for (const char* name : {"a.wav", "b.wav", "c.wav", "a.wav", "d.wav", "e.wav"}) {
        const auto sound = audio.play(clip(name), 1, false);
        ASSERT_NE(sound, 0u) << name;
        audio.stop(sound);
        EXPECT_LE(audio.decoded_bytes(), 3 * sound_bytes) << name;
    }
    // b and c were played longest ago; a was played again after them.
    EXPECT_FALSE(audio.keeps_decoded("b.wav"));
    EXPECT_FALSE(audio.keeps_decoded("c.wav"));
    for (const char* name : {"a.wav", "d.wav", "e.wav"}) EXPECT_TRUE(audio.keeps_decoded(name));
    const auto again = audio.play(clip("b.wav"), 1, false);
    EXPECT_NE(again, 0u);
    EXPECT_TRUE(audio.is_playing(again));
}

TEST_F(DecodedSounds, ASoundThatSoundsNowIsKeptWhateverTheBudget) {
    // Budgets below one sound: every new sound is over it at once.
    for (std::size_t budget : {std::size_t{0}, std::size_t{sound_bytes}}) {
        SdlAudio audio(folder_, nullptr, budget);
        ASSERT_TRUE(audio.has_device());
        const auto looping = audio.play(clip("a.wav"), 1, true);
        ASSERT_NE(looping, 0u);
        for (const char* name : {"b.wav", "c.wav", "d.wav"})
            audio.stop(audio.play(clip(name), 1, false));
        const auto last = audio.play(clip("e.wav"), 1, false);
        EXPECT_TRUE(audio.is_playing(looping)) << budget;
        EXPECT_TRUE(audio.keeps_decoded("a.wav")) << budget;
        EXPECT_TRUE(audio.is_playing(last)) << budget;  // not freed under itself
        EXPECT_FALSE(audio.keeps_decoded("b.wav")) << budget;
    }
}

}  // namespace
}  // namespace engine
