/*
 * Picks the scoop's entry from both choices, then overwrites the earlier choice with the flavour.
 */
#include "game/icecream/IceFlav.h"

#include "engine/core/describe.h"
#include "game/icecream/SetAndReturnItem.h"

ENGINE_REGISTER(IceFlav)

void IceFlav::describe(engine::ClassBuilder<IceFlav>& c) {
    c.base<IceStepPicture>();
    c.field("yesOrno", &IceFlav::yesOrno);
}

std::optional<int> IceFlav::sprite_index(const SetAndReturnItem& c) {
    // HL_1 = 2, HL_2 = 1 and yesOrno = 1 give 1 + 9 = 10; yesOrno = 0 gives 1.
    return c.HL_2 + yesOrno * (3 * c.HL_1 + 3);
}

// The base calls this after sprite_index, so the formula above still reads the old HL_1.
void IceFlav::after_shown(SetAndReturnItem& controller) {
    controller.HL_1 = controller.HL_2;
}
