/*
 * Deactivates its own object in start; it has no fields to set.
 */
#include "game/icecream/conetable.h"

#include "engine/core/describe.h"
#include "engine/core/object.h"

ENGINE_REGISTER(conetable)

void conetable::describe(engine::ClassBuilder<conetable>&) {}

void conetable::start() {
    object().set_active(false);
}
