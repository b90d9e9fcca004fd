/*
 * Drives the inherited scale pulse from two flags: Continue() sets _activate, SecondryBool() sets
 * the gate, and update() weighs both every frame.
 */
#include "game/common/ScaleForVeg.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(ScaleForVeg)

void ScaleForVeg::describe(engine::ClassBuilder<ScaleForVeg>& c) {
    c.base<PulseHint>();
    c.field("initWaitTime", &ScaleForVeg::initWaitTime);
    c.field("afterInitWaitTime", &ScaleForVeg::afterInitWaitTime);
    // The address of an inherited member has the base class's pointer type; the cast turns it into
    // a ScaleForVeg member like the other fields.
    c.field("scaleUpLimiter", static_cast<float ScaleForVeg::*>(&ScaleForVeg::scaleUpLimiter));
    c.field("scaleDownLimiter", static_cast<float ScaleForVeg::*>(&ScaleForVeg::scaleDownLimiter));
    c.operation("Continue", &ScaleForVeg::Continue);
    c.operation("SecondryBool", &ScaleForVeg::SecondryBool);
}

// Active with the gate shut only holds still and cancels nothing; routines are stopped only when
// the gate is shut and the pulse is inactive or coreEnabled is false.
void ScaleForVeg::update() {
    if (_activate && coreEnabled) {
        if (_secondBool) pulse_step();
    } else if (!_secondBool) {
        stop_all_routines();
    }
}

void ScaleForVeg::Continue() {
    _activate = true;
    PlayClip();
}

void ScaleForVeg::SecondryBool(bool activeState) {
    _secondBool = activeState;
}
