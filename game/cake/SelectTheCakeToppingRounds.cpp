/*
 * Shows the topping folder's entry four past the choice: choice 1 gives entry 5.
 */
#include "game/cake/SelectTheCakeToppingRounds.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(SelectTheCakeToppingRounds)

void SelectTheCakeToppingRounds::describe(engine::ClassBuilder<SelectTheCakeToppingRounds>& c) {
    c.base<CakeLayerPicture>();
}
