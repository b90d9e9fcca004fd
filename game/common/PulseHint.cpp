/*
 * Alternates rests and bursts through _activate: WaitForAMoment clears it, waits, sets it and
 * plays a clip, and update then steps the pulse each frame. When enough peaks are counted,
 * ResetScale starts the next rest and the ease back together. Subclasses supply the pulsed value
 * and the rest times.
 */
#include "game/common/PulseHint.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(PulseHint)

void PulseHint::describe(engine::ClassBuilder<PulseHint>& c) {
    c.field("speed", &PulseHint::speed);
    c.field("threshold", &PulseHint::threshold);
    c.field("counterLimit", &PulseHint::counterLimit);
    c.field("coreEnabled", &PulseHint::coreEnabled);
    c.field("audioClip", &PulseHint::audioClip);
    c.field("audioSource", &PulseHint::audioSource);
    c.operation("ControlTheScaleCore", &PulseHint::ControlTheScaleCore);
    c.operation("ControlTheScaleActiveCore", &PulseHint::ControlTheScaleActiveCore);
}

void PulseHint::start() {
    swap = true;
    const engine::Vec3 now = pulsed();
    initXs = now.x;
    initYs = now.y;
    initZs_ = now.z;
    _axe = audioSource;
    // Must be set before the routine starts, since WaitForAMoment reads it for its pause.
    _waitTime = first_rest();
    start_routine(WaitForAMoment(), "WaitForAMoment");
}

void PulseHint::update() {
    if (!_activate || !coreEnabled) return;
    pulse_step();
}

void PulseHint::pulse_step() {
    // The test is "greater than", so a limit of 2 ends the burst after the third peak and a limit
    // of 1 after the second.
    if (_counter > counterLimit) {
        _waitTime = later_rest();
        ResetScale();
        return;
    }
    engine::Vec3 value = pulsed();
    // Both turning points follow x alone; y and z take the same steps. From an x of 1 at the
    // default rate of 0.5 a second, the climb to 1.05 takes 0.1 s.
    const float up = initXs * scaleUpLimiter;
    const float down = initXs * scaleDownLimiter;
    const float step = pulse_rate() * world().clock().delta_time();
    if (value.x < up && swap) {
        value = {value.x + step, value.y + step, value.z + step};
        set_pulsed(value);
        if (value.x >= up) {
            swap = false;
            // Counted on the step that reaches the top, where swap also flips, so each peak counts
            // once.
            ++_counter;
        }
    } else if (value.x > down && !swap) {
        value = {value.x - step, value.y - step, value.z - step};
        set_pulsed(value);
        if (value.x <= down) swap = true;
    }
}

void PulseHint::ResetScale() {
    const float x = pulsed().x;
    if (!(initXs - x < threshold || x - initXs < threshold)) return;
    _counter = 0;
    counterLimit = limit_after_burst();
    start_routine(WaitForAMoment(), "WaitForAMoment");
    // Runs alongside the rest: while _activate is off, update does not step the pulse and so does
    // not fight the ease.
    start_routine(ScaleObject(), "ScaleObject");
}

void PulseHint::PlayClip() {
    if (!audioClip.empty() && audioSource)
        audioSource->clip = audioClip[static_cast<std::size_t>(
            world().random().range(0, static_cast<int>(audioClip.size())))];
    if (audioSource) audioSource->play();
}

engine::Routine PulseHint::WaitForAMoment() {
    _activate = false;
    co_await engine::wait_seconds(_waitTime);
    _activate = true;
    PlayClip();
}

engine::Routine PulseHint::ScaleObject() {
    const engine::Vec3 from = pulsed();
    const engine::Vec3 to{initXs, initYs, initZs_};
    float t = 0;
    for (;;) {
        set_pulsed(engine::lerp(from, to, t));
        co_await engine::next_frame();
        // The ease lasts about 1 / speed seconds, 0.2 s at the default speed of 5.
        t += world().clock().delta_time() * speed;
        if (t >= 1) break;
    }
}

void PulseHint::ControlTheScaleCore(bool coreState) {
    coreEnabled = coreState;
    // Dropping the source mutes PlayClip, which still runs after each rest while the hint is off;
    // _axe keeps the source for switching back on.
    if (coreState)
        audioSource = _axe;
    else
        audioSource.reset();
}

void PulseHint::ControlTheScaleActiveCore(bool activeState) {
    // Shares its flag with the rests, so a pending WaitForAMoment sets it again when its wait
    // ends.
    _activate = activeState;
}
