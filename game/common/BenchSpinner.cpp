/*
 * Advances the rotation by frame time but computes the scale afresh from the clock's total time,
 * so the pulse gathers no error from frame to frame.
 */
#include "game/common/BenchSpinner.h"

#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(BenchSpinner)

void BenchSpinner::describe(engine::ClassBuilder<BenchSpinner>& c) {
    c.field("degrees_per_second", &BenchSpinner::degrees_per_second);
    c.field("base_scale", &BenchSpinner::base_scale);
    c.field("pulse_amount", &BenchSpinner::pulse_amount);
    c.field("pulses_per_second", &BenchSpinner::pulses_per_second);
    c.field("phase", &BenchSpinner::phase);
}

void BenchSpinner::update() {
    constexpr float two_pi = 6.28318531f;
    engine::Transform& t = object().transform;
    t.rotation = std::fmod(t.rotation + degrees_per_second * world().clock().delta_time(), 360.0f);
    // With the defaults one pulse lasts 2 seconds and the scale runs between 0.7 and 1.3. A phase
    // of 0.25 starts at the peak.
    const float swing =
        std::sin(two_pi * (pulses_per_second * static_cast<float>(world().clock().time()) + phase));
    const float s = base_scale * (1 + pulse_amount * swing);
    t.scale = {s, s, 1};
}
