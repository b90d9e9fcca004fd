#pragma once
// Keeps its object turning and swelling, for the whole-program benchmark scene: every frame
// the rotation advances and the scale follows a sine around base_scale.
#include "engine/core/component.h"

class BenchSpinner : public engine::Component {
    ENGINE_CLASS(BenchSpinner)

  public:
    float degrees_per_second = 90;
    float base_scale = 1;
    float pulse_amount = 0.3f;  // fraction of base_scale the scale swings by
    float pulses_per_second = 0.5f;
    float phase = 0;  // fraction of a pulse, so that neighbours differ

    void update() override;
};
