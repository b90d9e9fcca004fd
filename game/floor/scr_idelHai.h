#pragma once
// The cart waves and says hello after it has been left alone for a while; any touch on the
// screen starts the wait again.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class scr_idelHai : public engine::Component {
    ENGINE_CLASS(scr_idelHai)

  public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::AudioSource> aud;
    static constexpr float idle_seconds = 8;
    static constexpr float wave_seconds = 1;

    void start() override;
    void on_enable() override;
    void on_disable() override;
    void fixed_update() override;

  private:
    void restart_idle();
    engine::Routine enum_idle();
    engine::Routine enum_hai();
    // Of `anim`, resolved at start.
    int hai_ = -1;
    int touch_moved_ = -1;
};
