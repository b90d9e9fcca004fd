// The Ogg length reader takes any bytes: a real clip gives its length, a stream it cannot
// read gives 0, and nothing keeps the program waiting.
#include "engine/audio/ogg_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string little_endian(std::uint64_t v, int width) {
    std::string s(static_cast<std::size_t>(width), '\0');
    for (int i = 0; i < width; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    return s;
}

// One page of one packet (under 255 bytes). The checksum is left zero: the reader trusts it.
std::string page(std::uint64_t granule, std::uint32_t serial, const std::string& packet) {
    return std::string("OggS\0\0", 6) + little_endian(granule, 8) + little_endian(serial, 4) +
           little_endian(0, 4) + little_endian(0, 4) + std::string(1, '\x01') +
           std::string(1, static_cast<char>(packet.size())) + packet;
}

std::string identification(std::uint32_t rate) {
    return std::string("\x01vorbis", 7) + little_endian(0, 4) + std::string(1, '\x01') +
           little_endian(rate, 4) + std::string(15, '\0');
}

constexpr std::uint64_t no_packet_ends = ~std::uint64_t{0};

TEST(OggLength, ReadsTheLastPageAndRefusesWhatIsNoVorbis) {
    const std::string head = page(0, 7, identification(8000));
    const std::string audio(100, 'a');
    const struct {
        const char* name;
        std::string bytes;
        float seconds;
    } rows[] = {
        {"plain", head + page(4000, 7, audio) + page(12000, 7, audio), 1.5f},
        {"a last page where no packet ends",
         head + page(8000, 7, audio) + page(no_packet_ends, 7, audio), 1.0f},
        {"another stream's page at the end", head + page(4000, 7, audio) + page(99999, 8, audio),
         0.5f},
        {"only the identification page", head, 0},
        {"cut inside the last page's header",
         head + page(4000, 7, audio) + page(8000, 7, audio).substr(0, 20), 0.5f},
        {"sample rate zero", page(0, 7, identification(0)) + page(4000, 7, audio), 0},
        {"not vorbis", page(0, 7, "OpusHead" + std::string(11, '\0')) + page(4000, 7, audio), 0},
        {"identification packet cut short", head.substr(0, 35), 0},
        {"not ogg", "RIFF" + audio, 0},
        {"empty", "", 0},
    };
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(engine::ogg_vorbis_length_seconds(row.bytes), row.seconds) << row.name;
}

TEST(OggLength, MatchesTheSampleCountOfAGameClip) {
    // Made by the sound script: 27438 samples at 22050 a second, one channel.
    std::ifstream file(std::string(MINIMART_CONTENT_DIR) + "/audio/drinks/help.ogg",
                       std::ios::binary);
    ASSERT_TRUE(file) << "the clip is part of the game's content";
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_NEAR(engine::ogg_vorbis_length_seconds(bytes.str()), 27438.0 / 22050.0, 1e-4);
}

}  // namespace
