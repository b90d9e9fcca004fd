/*
 * Three operations and a tap all end in loading the scene at num; they differ only in what they
 * log.
 */
#include "game/cake/CakeScene.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/tap_trigger.h"

ENGINE_REGISTER(CakeScene)

void CakeScene::describe(engine::ClassBuilder<CakeScene>& c) {
    c.field("num", &CakeScene::num);
    c.operation("______load", &CakeScene::______load);
    c.operation("ToSub_scene", &CakeScene::ToSub_scene);
    c.operation("To_MainScene", &CakeScene::To_MainScene);
    c.operation("on_tapped", &CakeScene::on_tapped);
}

// A trigger already on the object is kept as it is, and no second binding is added.
void CakeScene::awake() {
    // The tap on its collider needs no binding in the scene.
    if (object().get_component<engine::TapTrigger>()) return;
    auto* trigger = object().add_component<engine::TapTrigger>();
    // The handler is given by name, so the string must match the operation registered in describe.
    trigger->on_tap.push_back({&object(), "CakeScene", "on_tapped", {}});
}

void CakeScene::______load() {
    world().log().write("Pressed primary button.");
    world().scenes().load(num);
}

void CakeScene::ToSub_scene() {
    world().scenes().load(num);
}

void CakeScene::To_MainScene() {
    world().scenes().load(num);
}

void CakeScene::on_tapped() {
    // Only the log line depends on the press; the load follows in either case.
    if (world().input().gesture().went_down()) world().log().write("Pressed primary button.");
    world().scenes().load(num);
}
