/*
 * Turns both choices into the topping's entry, with `OvO` selecting the offset.
 */
#include "game/icecream/IceTop.h"

#include "engine/core/describe.h"
#include "game/icecream/SetAndReturnItem.h"

ENGINE_REGISTER(IceTop)

void IceTop::describe(engine::ClassBuilder<IceTop>& c) {
    c.base<IceStepPicture>();
    c.field("OvO", &IceTop::OvO);
}

std::optional<int> IceTop::sprite_index(const SetAndReturnItem& c) {
    // HL_1 = 3 and HL_2 = 1 give 1 + 9 + 3 = 13 here, and 1 + 9 - 9 = 1 on the next line.
    if (OvO == 0) return c.HL_2 + 3 * c.HL_1 + 3;
    if (OvO == 1) return c.HL_2 + 3 * c.HL_1 - 9;
    return std::nullopt;
}
