#pragma once
// Says the total when the scan ends: one voice line per amount the counter can come to.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class TotalVoice : public engine::Component {
    ENGINE_CLASS(TotalVoice)

  public:
    std::vector<int> amounts;
    std::vector<const engine::AudioClip*> clips;  // one per amount, same order
    const engine::AudioClip* fallback = nullptr;  // for an amount without its own line

    // Plays the line for `total` on this object's audio source.
    void Speak(int total);
};
