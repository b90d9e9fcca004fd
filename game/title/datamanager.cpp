/*
 * Registers the component and defines its static flag, initially false.
 */
#include "game/title/datamanager.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(datamanager)

bool datamanager::SelfAdsShown = false;

void datamanager::describe(engine::ClassBuilder<datamanager>&) {}
