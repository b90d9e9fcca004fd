#pragma once
// A sound clip from content/audio/. Owned by the asset cache for the whole run.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What a sound is, for the mix: each kind has its own volume (see Audio). The content's
// table audio/categories.txt names the clips that are not effects.
enum class AudioCategory : std::uint8_t { effects, music, voice };
inline constexpr int audio_category_count = 3;
// "effects", "music", "voice"; parsing an unknown word gives false.
std::string_view audio_category_name(AudioCategory category);
bool parse_audio_category(std::string_view word, AudioCategory& category);

struct AudioClip {
    std::string name;  // the file's stem
    std::string path;  // content path, e.g. "audio/floor/wrong.ogg"
    float length_seconds = 0;
    AudioCategory category = AudioCategory::effects;
};

}  // namespace engine
