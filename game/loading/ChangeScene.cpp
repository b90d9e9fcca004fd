/*
 * Hands one of two preset keys to the world's scene loader: the index or the name, each through
 * its own operation. Neither field affects the other's operation, and both are passed on as they
 * stand.
 */
#include "game/loading/ChangeScene.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(ChangeScene)

void ChangeScene::describe(engine::ClassBuilder<ChangeScene>& c) {
    c.field("scene_name", &ChangeScene::scene_name);
    c.field("scene_id", &ChangeScene::scene_id);
    c.operation("_using_sceneID", &ChangeScene::_using_sceneID);
    c.operation("_using_sceneName", &ChangeScene::_using_sceneName);
}

void ChangeScene::_using_sceneID() {
    world().scenes().load(scene_id);
}

void ChangeScene::_using_sceneName() {
    world().scenes().load(scene_name);
}
