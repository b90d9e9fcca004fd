#include "engine/core/clock.h"

namespace engine {

void Clock::begin_frame(float real_dt, double real_now) {
    // A long stall (debugger, window drag) must not make the game leap ahead.
    in_frame_ = true;
    if (real_dt > 0.25f) real_dt = 0.25f;
    if (real_dt < 0) real_dt = 0;
    unscaled_delta_ = real_dt;
    delta_ = real_dt * time_scale_;
    time_ += delta_;
    real_time_ = real_now;
    accumulator_ += delta_;
}

int Clock::take_fixed_steps() {
    // A tiny tolerance keeps 50 frames of exactly 0.02 s from losing a step to rounding.
    constexpr double tolerance = 1e-6;
    int steps = 0;
    while (accumulator_ + tolerance >= fixed_step) {
        accumulator_ -= fixed_step;
        ++steps;
    }
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

}  // namespace engine
