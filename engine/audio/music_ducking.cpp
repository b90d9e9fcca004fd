/*
 * Moves a level linearly between 0.3 and 1; a 0.03-second frame under a voice takes it from 1 to
 * 0.86.
 */
#include "engine/audio/music_ducking.h"

#include <algorithm>

namespace engine {

bool MusicDucking::update(bool voice_playing, float seconds) {
    const float before = level_;
    constexpr float range = 1 - ducked;
    if (voice_playing)
        level_ = std::max(ducked, level_ - range * seconds / fall_seconds);
    else
        level_ = std::min(1.0f, level_ + range * seconds / return_seconds);
    return level_ != before;
}

}  // namespace engine
