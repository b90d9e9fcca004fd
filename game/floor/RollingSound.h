#pragma once
// The cart's wheels roll audibly while it moves along the aisle, whichever walk moves it
// (arrows, drag, a door or the checkout), and fall silent when it stops.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class RollingSound : public engine::Component {
    ENGINE_CLASS(RollingSound)

  public:
    // A looping source; set in the scene (a child of the cart, so the cart keeps its voice).
    engine::Ref<engine::AudioSource> sound;

    void start() override;
    void late_update() override;
    void on_disable() override;

  private:
    float last_x_ = 0;
};
