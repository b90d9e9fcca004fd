#pragma once
// One key of the PIN pad: a press counts only while the key is lit ("waiting"); it then
// sounds, goes back to "idle" and tells whoever listens (the pad it belongs to) that it was
// pressed. The key knows nothing of the pad: the pad hands each of its keys the call to make.
#include <functional>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class CorrectPinEnter : public engine::Component {
    ENGINE_CLASS(CorrectPinEnter)

  public:
    bool _correctPin = false;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::AudioSource> _sfxSource;
    engine::Ref<engine::AudioSource> _vocalSource;
    const engine::AudioClip* sfxClip = nullptr;
    const engine::AudioClip* vocalClip = nullptr;

    // Called after a press that counted; set by the pad the key sits on.
    std::function<void()> on_accepted;

    static constexpr float light_delay = 0.3f;

    void start() override;

    void AcceptThisPin();
    void SetThePinCorrect();
    static void PlayAudio(engine::AudioSource* As, const engine::AudioClip* ac);

  private:
    engine::Routine WaitASec();
};
