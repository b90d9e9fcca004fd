// The WAV length reader takes any bytes: a clip with a hostile header gives a length or 0,
// and never keeps the program waiting.
#include "engine/audio/wav_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string u32(std::uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    return s;
}

std::string chunk(const char* id, std::uint32_t claimed_size, const std::string& body) {
    return std::string(id, 4) + u32(claimed_size) + body;
}

// A "fmt " chunk for 16-bit mono at `rate` samples a second.
std::string fmt(std::uint32_t rate) {
    return chunk("fmt ", 16,
                 std::string("\x01\x00\x01\x00", 4) + u32(rate) + u32(rate * 2) +
                     std::string("\x02\x00\x10\x00", 4));
}

std::string wav(const std::string& chunks) {
    return "RIFF" + u32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(WavLength, ReadsTheHeaderAndSurvivesHostileSizes) {
    const std::string one_second(16000, '\0');
    const struct {
        const char* name;
        std::string bytes;
        float seconds;
    } rows[] = {
        {"plain", wav(fmt(8000) + chunk("data", 16000, one_second)), 1.0f},
        {"odd chunk before the data is padded",
         wav(fmt(8000) + chunk("LIST", 3, std::string("abc\0", 4)) +
             chunk("data", 8000, one_second.substr(0, 8000))),
         0.5f},
        // Each of these once made the walk's step wrap round to zero in 32 bits.
        {"chunk size that wraps the step", wav(fmt(8000) + chunk("junk", 0xFFFFFFF8u, "")), 0},
        {"odd chunk size that wraps the step", wav(fmt(8000) + chunk("junk", 0xFFFFFFF7u, "")), 0},
        {"data claiming more than the file holds",
         wav(fmt(8000) + chunk("data", 0xFFFFFFFFu, one_second)), 1.0f},
        {"no byte rate", wav(chunk("data", 16000, one_second)), 0},
        {"short fmt chunk", wav(chunk("fmt ", 2, "ab") + chunk("data", 16000, one_second)), 0},
        {"not RIFF", "RIFX" + u32(4) + "WAVE", 0},
        {"RIFF but not WAVE", "RIFF" + u32(4) + "AVI ", 0},
        {"cut inside the header", wav(fmt(8000)).substr(0, 30), 0},
        {"empty", "", 0},
    };
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(engine::wav_length_seconds(row.bytes), row.seconds) << row.name;
}

}  // namespace
