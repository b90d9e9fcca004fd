/*
 * Stores the pizza's progress and ready flag as class-wide statics, exposed by reference through
 * state() and ready(), and registers its fields.
 */
#include "game/kitchen/PizzaController.h"

#include "game/kitchen/dish_controller_describe.h"

ENGINE_REGISTER(PizzaController)

int PizzaController::_state = 0;
bool PizzaController::_readyForNextOne = false;

void PizzaController::describe(engine::ClassBuilder<PizzaController>& c) {
    kitchen_detail::describe_dish(c);
    c.field("pizzaGroups", &PizzaController::pizzaGroups);
    c.operation("SetPizzaActive", &PizzaController::SetPizzaActive);
}
