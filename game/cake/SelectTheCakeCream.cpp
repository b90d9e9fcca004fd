/*
 * Adds no steps of its own; CakeLayerPicture's start shows the cream.
 */
#include "game/cake/SelectTheCakeCream.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(SelectTheCakeCream)

void SelectTheCakeCream::describe(engine::ClassBuilder<SelectTheCakeCream>& c) {
    c.base<CakeLayerPicture>();
}
