#pragma once
// A star effect's helper: its animation events play the next of its clips, one per event,
// and switch the effect's pieces over when it is done.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class StarFXSound : public engine::Component {
    ENGINE_CLASS(StarFXSound)

  public:
    engine::Ref<engine::AudioSource> audioPlay;
    int i = 0;
    std::vector<const engine::AudioClip*> audioClip;
    engine::Ref<engine::Object> gogogo;
    std::vector<engine::Ref<engine::Object>> nogo;

    void start() override;

    void SetThisStuffActive();
    // The n-th call plays the n-th clip; calls past the last clip stay silent.
    void PlayAudio();
};
