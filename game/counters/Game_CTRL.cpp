/*
 * Registers a component that describes no fields or operations.
 */
#include "game/counters/Game_CTRL.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(Game_CTRL)

void Game_CTRL::describe(engine::ClassBuilder<Game_CTRL>&) {}
