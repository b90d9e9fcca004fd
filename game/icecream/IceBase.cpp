/*
 * Takes HL_1 of the given item as this step's sprite index, with IceStepPicture registered as
 * base.
 */
#include "game/icecream/IceBase.h"

#include "engine/core/describe.h"
#include "game/icecream/SetAndReturnItem.h"

ENGINE_REGISTER(IceBase)

void IceBase::describe(engine::ClassBuilder<IceBase>& c) {
    c.base<IceStepPicture>();
}

std::optional<int> IceBase::sprite_index(const SetAndReturnItem& c) {
    return c.HL_1;
}
