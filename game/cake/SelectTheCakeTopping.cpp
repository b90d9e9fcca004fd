/*
 * Relies on CakeLayerPicture's start to show the topping at the chosen entry.
 */
#include "game/cake/SelectTheCakeTopping.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(SelectTheCakeTopping)

void SelectTheCakeTopping::describe(engine::ClassBuilder<SelectTheCakeTopping>& c) {
    c.base<CakeLayerPicture>();
}
