#pragma once
// A click in a small strip near the top left of the screen plays a sound: the feedback of a
// drawn-on-screen button there.
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

class Button_Click : public engine::Component {
    ENGINE_CLASS(Button_Click)

  public:
    engine::Ref<engine::AudioSource> sound;
    // Screen pixels with the origin at the top left, as the on-screen interface counts.
    engine::Rect audiorect;

    void start() override;
    void on_input_event() override;

  private:
    // The hook runs once per input event and once for the frame; one click plays once.
    std::uint64_t played_frame_ = UINT64_MAX;
};
