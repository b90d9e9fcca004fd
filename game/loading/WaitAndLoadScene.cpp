/*
 * Starts a delayed scene change when an object tagged "Player" enters the trigger; the handler
 * only starts the routine, which does the waiting and the loading.
 */
#include "game/loading/WaitAndLoadScene.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"

ENGINE_REGISTER(WaitAndLoadScene)

void WaitAndLoadScene::describe(engine::ClassBuilder<WaitAndLoadScene>& c) {
    c.field("sceneName", &WaitAndLoadScene::sceneName);
}

void WaitAndLoadScene::on_trigger_enter(engine::Collider2D& other) {
    world().log().debug("Hit");
    if (other.object().tag() != "Player") return;
    world().log().debug("Checked");
    start_routine(enum_wait(), "enum_wait");
}

engine::Routine WaitAndLoadScene::enum_wait() {
    world().log().debug(std::to_string(world().clock().real_time()));
    co_await engine::wait_real_seconds(2);
    world().log().debug(std::to_string(world().clock().real_time()));
    // Despite its name, sceneName is a number, so the scene is loaded by index.
    world().scenes().load(sceneName);
}
