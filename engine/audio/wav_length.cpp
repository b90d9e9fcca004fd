#include "engine/audio/wav_length.h"

#include <algorithm>
#include <cstdint>

namespace engine {

float wav_length_seconds(std::string_view bytes) {
    auto u32 = [&](std::uint64_t at) -> std::uint32_t {
        if (at + 4 > bytes.size()) return 0;
        return static_cast<std::uint8_t>(bytes[at]) |
               static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
               static_cast<std::uint8_t>(bytes[at + 2]) << 16 |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24;
    };
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return 0;
    std::uint32_t byte_rate = 0;
    std::uint64_t data = 0;
    // Careful: the step is summed in 64 bits. In 32 a chunk size near 4 GiB wraps it round
    // to zero and the walk never moves on.
    for (std::uint64_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t size = u32(at + 4);
        const std::string_view id = bytes.substr(at, 4);
        if (id == "fmt " && size >= 16) byte_rate = u32(at + 16);
        if (id == "data") data = std::min<std::uint64_t>(size, bytes.size() - (at + 8));
        at += 8 + size + (size & 1);
    }
    return byte_rate ? static_cast<float>(static_cast<double>(data) / byte_rate) : 0;
}

}  // namespace engine
