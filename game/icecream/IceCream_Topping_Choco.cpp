/*
 * Folds the two choices into one number and accepts three values of it; anything else returns no
 * index, so the base class leaves the picture alone.
 */
#include "game/icecream/IceCream_Topping_Choco.h"

#include "engine/core/describe.h"
#include "game/icecream/SetAndReturnItem.h"

ENGINE_REGISTER(IceCream_Topping_Choco)

void IceCream_Topping_Choco::describe(engine::ClassBuilder<IceCream_Topping_Choco>& c) {
    c.base<IceStepPicture>();
}

std::optional<int> IceCream_Topping_Choco::sprite_index(const SetAndReturnItem& c) {
    // For example HL_1 = 6 and HL_2 = 1 give 3 x 6 + 1 = 19, hence entry 30.
    switch (3 * c.HL_1 + c.HL_2) {
        case 19:
            return 30;
        case 22:
            return 31;
        case 25:
            return 32;
        default:
            return std::nullopt;
    }
}
