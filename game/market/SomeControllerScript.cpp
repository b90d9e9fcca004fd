/*
 * Keeps one static flag, false when the program begins, that setReadyPress writes for all
 * instances at once.
 */
#include "game/market/SomeControllerScript.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(SomeControllerScript)

bool SomeControllerScript::readyToPress = false;

void SomeControllerScript::describe(engine::ClassBuilder<SomeControllerScript>& c) {
    c.operation("setReadyPress", &SomeControllerScript::setReadyPress);
}
