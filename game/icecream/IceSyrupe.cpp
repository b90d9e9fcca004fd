/*
 * Computes the syrup's entry from both choices, keeping its own choice in `_Valve`.
 */
#include "game/icecream/IceSyrupe.h"

#include "engine/core/describe.h"
#include "game/icecream/SetAndReturnItem.h"

ENGINE_REGISTER(IceSyrupe)

void IceSyrupe::describe(engine::ClassBuilder<IceSyrupe>& c) {
    c.base<IceStepPicture>();
    c.field("Mmmmmm", &IceSyrupe::Mmmmmm);
}

std::optional<int> IceSyrupe::sprite_index(const SetAndReturnItem& c) {
    _Valve = c.HL_2;
    // HL_1 = 4 and HL_2 = 2 give 2 + 12 - 9 = 5 when `Mmmmmm` is 1, otherwise 2 + 12 + 3 = 17.
    return Mmmmmm == 1 ? _Valve + 3 * c.HL_1 - 9 : _Valve + 3 * c.HL_1 + 3;
}
