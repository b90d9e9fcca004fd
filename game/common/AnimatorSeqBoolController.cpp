/*
 * Writes a single animator bool, the one named by PathToActivate, and does nothing without an
 * animator. Other bools are not touched, so switching paths takes a call for each one involved.
 */
#include "game/common/AnimatorSeqBoolController.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(AnimatorSeqBoolController)

void AnimatorSeqBoolController::describe(engine::ClassBuilder<AnimatorSeqBoolController>& c) {
    c.field("PathToActivate", &AnimatorSeqBoolController::PathToActivate);
    c.field("animator", &AnimatorSeqBoolController::animator);
    c.operation("SetOnlyOnePathActive", &AnimatorSeqBoolController::SetOnlyOnePathActive);
}

void AnimatorSeqBoolController::SetOnlyOnePathActive(bool state) {
    if (animator) animator->set_bool(PathToActivate, state);
}
