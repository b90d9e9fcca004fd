#pragma once
// A sound clip from content/audio/. Owned by the asset cache for the whole run.
#include <string>

namespace engine {

struct AudioClip {
    std::string name;  // the file's stem
    std::string path;  // content path, e.g. "audio/floor/wrong.ogg"
    float length_seconds = 0;
};

}  // namespace engine
