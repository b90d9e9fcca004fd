/*
 * Publishes two speed settings as named fields and has no behaviour of its own.
 */
#include "game/market/SpeedControl.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(SpeedControl)

void SpeedControl::describe(engine::ClassBuilder<SpeedControl>& c) {
    c.field("Speed", &SpeedControl::Speed);
    c.field("Multiplier", &SpeedControl::Multiplier);
}
