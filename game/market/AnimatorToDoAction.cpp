/*
 * Raises a static flag, so it makes no difference which object's animation calls it; nothing here
 * lowers the flag again.
 */
#include "game/market/AnimatorToDoAction.h"

#include "engine/core/describe.h"
#include "game/market/SomeControllerScript.h"

ENGINE_REGISTER(AnimatorToDoAction)

void AnimatorToDoAction::describe(engine::ClassBuilder<AnimatorToDoAction>& c) {
    c.operation("SetReadyPress", &AnimatorToDoAction::SetReadyPress);
}

void AnimatorToDoAction::SetReadyPress() {
    SomeControllerScript::readyToPress = true;
}
