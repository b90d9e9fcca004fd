#include "engine/audio/ogg_length.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::size_t page_header_size = 27;  // up to and including the segment count

std::uint64_t little_endian(std::string_view bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

bool page_starts_at(std::string_view bytes, std::size_t at) {
    return at + page_header_size <= bytes.size() && bytes.substr(at, 4) == "OggS" &&
           bytes[at + 4] == 0;
}

}  // namespace

float ogg_vorbis_length_seconds(std::string_view bytes) {
    if (!page_starts_at(bytes, 0)) return 0;
    const std::uint64_t serial = little_endian(bytes, 14, 4);
    // The first page holds only the identification packet: 1 "vorbis", version, channels, rate.
    const std::size_t packet = page_header_size + static_cast<std::uint8_t>(bytes[26]);
    if (packet + 16 > bytes.size() || bytes.substr(packet, 7) != "\x01vorbis") return 0;
    const std::uint64_t rate = little_endian(bytes, packet + 12, 4);
    if (rate == 0) return 0;
    // The stream's own last page carries the total: search back from the end, so a clip is
    // read once however long it is. A granule of all ones marks a page where no packet ends.
    for (std::size_t at = bytes.rfind("OggS"); at != std::string_view::npos && at > 0;
         at = bytes.rfind("OggS", at - 1)) {
        if (!page_starts_at(bytes, at) || little_endian(bytes, at + 14, 4) != serial) continue;
        const std::uint64_t granule = little_endian(bytes, at + 6, 8);
        if (granule == ~std::uint64_t{0}) continue;
        return static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
    }
    return 0;
}

}  // namespace engine
