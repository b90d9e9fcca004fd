/*
 * Passes the index or name given by the caller straight to the scene loader. It holds no fields,
 * so the target depends on the call alone.
 */
#include "game/loading/sceneShopping.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(sceneShopping)

void sceneShopping::describe(engine::ClassBuilder<sceneShopping>& c) {
    c.operation("GotoSceneID", &sceneShopping::GotoSceneID);
    c.operation("GotoSceneString", &sceneShopping::GotoSceneString);
}

void sceneShopping::GotoSceneID(int SceneID) {
    world().scenes().load(SceneID);
}

void sceneShopping::GotoSceneString(std::string SceneID) {
    world().scenes().load(SceneID);
}
