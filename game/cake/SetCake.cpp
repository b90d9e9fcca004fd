/*
 * Records the latest choice and marks the step as chosen.
 */
#include "game/cake/SetCake.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(SetCake)

void SetCake::describe(engine::ClassBuilder<SetCake>& c) {
    c.operation("_SetComponentVal", &SetCake::_SetComponentVal);
}

void SetCake::_SetComponentVal(int compVal) {
    _val = compVal;
    // Tells a real choice of 0 from the default 0.
    chosen_ = true;
}
