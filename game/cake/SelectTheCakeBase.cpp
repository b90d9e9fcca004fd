/*
 * The picture work is inherited; CakeLayerPicture's start shows the chosen sponge.
 */
#include "game/cake/SelectTheCakeBase.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(SelectTheCakeBase)

void SelectTheCakeBase::describe(engine::ClassBuilder<SelectTheCakeBase>& c) {
    c.base<CakeLayerPicture>();
}
