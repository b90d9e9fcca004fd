#pragma once
// The length of a RIFF/WAVE clip from its header, for clips whose length the game needs
// without decoding them. The bytes may be anything: a bad header gives 0, never a hang.
#include <string_view>

namespace engine {

// Seconds of sound: the "data" chunk's size over the "fmt " chunk's byte rate. 0 when the
// bytes are no WAV file or say nothing usable. A data chunk that claims more bytes than the
// file holds counts only what is there.
float wav_length_seconds(std::string_view bytes);

}  // namespace engine
