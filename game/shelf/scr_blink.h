#pragma once
// Points out the next good to pick: it rests, then swells and shrinks with a soft sound for
// a moment, and rests again, until it is disabled.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class scr_blink : public engine::Component {
    ENGINE_CLASS(scr_blink)

  public:
    std::string s_scale;
    bool b_play = false;
    float c_scale_speed = 30;
    float small_size = 0;
    float big_size = 0;
    engine::Ref<engine::AudioSource> aud_blink;

    // Short enough that a child who cannot find the good is shown it before giving up.
    static constexpr float rest_seconds = 5;
    static constexpr float pulse_seconds = 2.4f;

    void start() override;
    void update() override;
    void on_disable() override;

  private:
    void begin_cycle();
    engine::Routine enum_wait();
};
