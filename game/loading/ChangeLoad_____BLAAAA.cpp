/*
 * Turns the screen on before it passes the scene index to the loader's changeScene, which starts
 * the load. The two references are independent, and an empty one skips only its own step.
 */
#include "game/loading/ChangeLoad_____BLAAAA.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(ChangeLoad_____BLAAAA)

void ChangeLoad_____BLAAAA::describe(engine::ClassBuilder<ChangeLoad_____BLAAAA>& c) {
    c.field("LD", &ChangeLoad_____BLAAAA::LD);
    c.field("oho", &ChangeLoad_____BLAAAA::oho);
    c.operation("Loading", &ChangeLoad_____BLAAAA::Loading);
}

void ChangeLoad_____BLAAAA::Loading(int x) {
    if (engine::Object* screen = oho.get()) screen->set_active(true);
    if (LoadingScriptController* loader = LD.get()) loader->changeScene(x);
}
