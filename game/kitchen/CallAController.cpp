/*
 * Passes the operation on to the sandwich controller's IncreamentState, and does nothing while
 * `sW` is unset.
 */
#include "game/kitchen/CallAController.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(CallAController)

void CallAController::describe(engine::ClassBuilder<CallAController>& c) {
    c.field("sW", &CallAController::sW);
    c.operation("GetNextState_FrSand", &CallAController::GetNextState_FrSand);
}

void CallAController::GetNextState_FrSand() {
    if (sW) sW->IncreamentState();
}
