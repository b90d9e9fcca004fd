#pragma once
// A random "yum" for the kitchen's character: a finished ingredient group loads one of the
// expression clips into the character's voice, for the scene to play.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class AudioStuffForExpression : public engine::Component {
    ENGINE_CLASS(AudioStuffForExpression)

  public:
    std::vector<const engine::AudioClip*> Expression;
    engine::Ref<engine::AudioSource> _audioSource;

    void StartCourt();
    // Kept for the scenes that call it; a running expression is not cut short.
    void StopCourt() {}

  private:
    engine::Routine expression();
};
