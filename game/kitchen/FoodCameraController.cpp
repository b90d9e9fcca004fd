/*
 * Offers the scene separate operations for the finished dish: one starts the light and a delayed
 * camera phase, the others show the steam and the pack. They do not wait for one another, so their
 * order is up to the caller.
 */
#include "game/kitchen/FoodCameraController.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(FoodCameraController)

void FoodCameraController::describe(engine::ClassBuilder<FoodCameraController>& c) {
    c.field("lightAction", &FoodCameraController::lightAction);
    c.field("foodSteam", &FoodCameraController::foodSteam);
    c.field("foodPack", &FoodCameraController::foodPack);
    c.operation("OverOn", &FoodCameraController::OverOn);
    c.operation("Food_Steam", &FoodCameraController::Food_Steam);
    c.operation("Food_Pack", &FoodCameraController::Food_Pack);
}

void FoodCameraController::start() {
    _animator = object().get_component<engine::Animator>();
}

void FoodCameraController::OverOn() {
    if (lightAction) lightAction->play("1");
    // The light plays at once and "Phase2" is set 3.5 seconds later; a repeated call starts its
    // own wait and sets the same value again.
    start_routine(phase_two_later(), "phase_two_later");
}

engine::Routine FoodCameraController::phase_two_later() {
    co_await engine::wait_seconds(3.5f);
    if (_animator) _animator->set_bool("Phase2", true);
}

void FoodCameraController::Food_Steam() {
    if (foodSteam) foodSteam->set_active(true);
}

void FoodCameraController::Food_Pack() {
    if (foodPack) foodPack->set_active(true);
}
