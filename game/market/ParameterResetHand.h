#pragma once
// The hand hint's voice: its animation says, as the hand moves, what the child does next.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class ParameterResetHand : public engine::Component {
    ENGINE_CLASS(ParameterResetHand)

  public:
    const engine::AudioClip* Ac = nullptr;
    engine::Ref<engine::AudioSource> As;

    void Playfx();
};
