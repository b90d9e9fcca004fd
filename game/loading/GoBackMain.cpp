/*
 * At start, switches the loader object on and then the listed objects off, skipping empty
 * references. An object named in both places ends up hidden, because the hiding runs last.
 */
#include "game/loading/GoBackMain.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(GoBackMain)

void GoBackMain::describe(engine::ClassBuilder<GoBackMain>& c) {
    c.field("loaderObj", &GoBackMain::loaderObj);
    c.field("toDisable", &GoBackMain::toDisable);
}

void GoBackMain::start() {
    if (engine::Object* loader = loaderObj.get()) loader->set_active(true);
    for (const engine::Ref<engine::Object>& hidden : toDisable)
        if (engine::Object* o = hidden.get()) o->set_active(false);
}
