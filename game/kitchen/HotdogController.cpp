/*
 * Stores the hot dog's progress and ready flag as class-wide statics, handed out by reference
 * through state() and ready(), and registers its fields.
 */
#include "game/kitchen/HotdogController.h"

#include "game/kitchen/dish_controller_describe.h"

ENGINE_REGISTER(HotdogController)

int HotdogController::_state = 0;
bool HotdogController::_readyForNextOne = false;

void HotdogController::describe(engine::ClassBuilder<HotdogController>& c) {
    kitchen_detail::describe_dish(c);
    c.field("hotdogGroup", &HotdogController::hotdogGroup);
    c.operation("SetHotdogActive", &HotdogController::SetHotdogActive);
}
