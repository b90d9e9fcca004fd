#pragma once
// A stand's wrong-pick feedback: a cross and a "not this one" clip, or, once the stand's
// kind is bought, a clip saying so without the cross. A second touch inside 1.5 s is ignored.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class CrossMarkController : public engine::Component {
    ENGINE_CLASS(CrossMarkController)

  public:
    engine::Ref<engine::Animator> cross;
    engine::Ref<engine::AudioSource> As;
    std::vector<const engine::AudioClip*> Ac;
    const engine::AudioClip* wehaveboughthis = nullptr;

    void awake() override { _notdone = true; }
    void start() override;

    void CrossAnimationPlay();
    void ItsDone() { _notdone = false; }
    bool bought() const { return !_notdone; }

  private:
    engine::Routine end_playing();
    bool _playing = false;
    bool _notdone = true;
};
