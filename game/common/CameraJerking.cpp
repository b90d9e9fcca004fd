/*
 * Runs a shake as a countdown: shakecamera raises a flag, and update moves the target and uses up
 * shakeDuration until it restores position and duration and lowers the flag.
 */
#include "game/common/CameraJerking.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(CameraJerking)

void CameraJerking::describe(engine::ClassBuilder<CameraJerking>& c) {
    c.field("camTransform", &CameraJerking::camTransform);
    c.field("shakeDuration", &CameraJerking::shakeDuration);
    c.field("shakeAmount", &CameraJerking::shakeAmount);
    c.field("decreaseFactor", &CameraJerking::decreaseFactor);
    c.field("shaketrue", &CameraJerking::shaketrue);
    c.field("originalPos", &CameraJerking::originalPos);
    c.field("originalShakeDuration", &CameraJerking::originalShakeDuration);
    c.operation("shakecamera", &CameraJerking::shakecamera);
}

void CameraJerking::awake() {
    if (!camTransform) camTransform = &object();
}

void CameraJerking::on_enable() {
    // The rest position is taken on enabling, not when a shake begins, so a target moved in
    // between snaps back to this older place.
    if (engine::Object* target = camTransform.get()) originalPos = target->transform.position;
    originalShakeDuration = shakeDuration;
}

void CameraJerking::shakecamera() {
    // A call during a shake does not lengthen it, since the countdown is left alone.
    shaketrue = true;
}

void CameraJerking::update() {
    if (!shaketrue) return;
    engine::Object* target = camTransform.get();
    if (target == nullptr) return;  // the shaken object is gone: nothing to move or restore
    if (shakeDuration > 0) {
        const float dt = world().clock().delta_time();
        const engine::Vec3 goal = originalPos + world().random().inside_unit_sphere() * shakeAmount;
        // Covers only part of the way to the goal: at a dt of 0.02 it is 6 %, which softens the
        // random jumps.
        target->transform.position = engine::lerp(target->transform.position, goal, 3 * dt);
        shakeDuration -= dt * decreaseFactor;
    } else {
        // Refills the countdown so that the next shake runs its full length.
        shakeDuration = originalShakeDuration;
        target->transform.position = originalPos;
        shaketrue = false;
    }
}
