/*
 * Draws the two listed kinds, hands them to the machine's button order and later sets their stands
 * pulsing. The draw is in awake and the hand-over in start, because SwitchObjectActive's awake
 * resets its copies to 99 and could wipe values given earlier.
 */
#include "game/market/SpawnVegList.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/ScaleForVeg.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(SpawnVegList)

int SpawnVegList::item1 = 0;
int SpawnVegList::item2 = 0;

void SpawnVegList::describe(engine::ClassBuilder<SpawnVegList>& c) {
    c.field("noD", &SpawnVegList::noD);
    c.field("armDelay", &SpawnVegList::armDelay);
    c.operation("IsItCollected", &SpawnVegList::IsItCollected);
}

void SpawnVegList::awake() {
    // The range leaves out its upper end: 1 to 4 here, 5 to 8 below, so the two kinds can never be
    // equal.
    item1 = world().random().range(1, 5);
    item2 = world().random().range(5, 9);
}

void SpawnVegList::start() {
    // Both copies must be set before RandomIntPos, which puts them in its first two slots and
    // keeps them out of the other four.
    SwitchObjectActive::_item1 = item1;
    SwitchObjectActive::_item2 = item2;
    if (SwitchObjectActive* order = noD.get())
        order->RandomIntPos();
    else
        market::report(*this, "SpawnVegList", "noD is not set; the machine has no button order");
    start_routine(arm_stands(), "arm_stands");
}

engine::Routine SpawnVegList::arm_stands() {
    co_await engine::wait_seconds(armDelay);
    for (int kind : {item1, item2}) {
        // The kind number is also the vegetable's tag: kind 3 looks up "3", and the pulse is then
        // sought up through its parents.
        engine::Object* veg = world().find_with_tag(std::to_string(kind));
        ScaleForVeg* pulse = veg ? veg->get_component_in_parent<ScaleForVeg>() : nullptr;
        if (!pulse) {
            market::report(*this, "SpawnVegList", "no stand pulses kind " + std::to_string(kind));
            continue;
        }
        pulse->SecondryBool(true);
        pulse->ControlTheScaleCore(true);
        // Gated shut on its first frame, the stand cancelled its own rest: let it go on, so
        // the kinds to pick are the ones that swell.
        pulse->ControlTheScaleActiveCore(true);
    }
}

void SpawnVegList::IsItCollected(int tag) {
    if (tag == item1)
        item1 = collected;
    else if (tag == item2)
        item2 = collected;
}
