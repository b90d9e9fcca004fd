#pragma once
// The length of an Ogg Vorbis clip from its pages, for clips whose length the game needs
// without decoding them. The bytes may be anything: a bad stream gives 0, never a hang.
#include <string_view>

namespace engine {

// Seconds of sound: the last page's granule position (samples so far) of the first logical
// stream over the sample rate in its identification header. 0 when the bytes are no Vorbis
// stream or say nothing usable; a stream cut short counts up to its last whole page header.
float ogg_vorbis_length_seconds(std::string_view bytes);

}  // namespace engine
