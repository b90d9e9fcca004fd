/*
 * Sets the "spinad" setting back to 0 when the component starts.
 */
#include "game/rewards/SpinAd.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(SpinAd)

void SpinAd::describe(engine::ClassBuilder<SpinAd>&) {}

void SpinAd::start() {
    world().settings().set_int("spinad", 0);
}
