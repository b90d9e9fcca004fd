#pragma once
// Frame time, fixed step time, game time and real time of the world.
#include <cstdint>

namespace engine {

class Clock {
  public:
    static constexpr float fixed_step = 0.02f;

    // Seconds of the current frame (the fixed step while fixed updates run).
    float delta_time() const { return in_fixed_step_ ? fixed_step : delta_; }
    float unscaled_delta_time() const { return unscaled_delta_; }
    float fixed_delta_time() const { return fixed_step; }
    // Game seconds since start, scaled by time_scale.
    double time() const { return time_; }
    // Seconds since start of the real clock, not slowed by time_scale.
    double real_time() const { return real_time_; }
    std::uint64_t frame_count() const { return frame_; }
    float time_scale() const { return time_scale_; }
    void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }
    bool in_fixed_step() const { return in_fixed_step_; }
    // True from begin_frame to end_frame.
    bool in_frame() const { return in_frame_; }

    // The world's frame loop drives these.
    void begin_frame(float real_dt, double real_now);
    // Fixed steps owed this frame; consumes them from the accumulator.
    int take_fixed_steps();
    void set_in_fixed_step(bool on) { in_fixed_step_ = on; }
    void end_frame() {
        ++frame_;
        in_frame_ = false;
    }

  private:
    float delta_ = 0;
    float unscaled_delta_ = 0;
    double time_ = 0;
    double real_time_ = 0;
    double accumulator_ = 0;
    float time_scale_ = 1;
    std::uint64_t frame_ = 0;
    bool in_fixed_step_ = false;
    bool in_frame_ = false;
};

}  // namespace engine
