/*
 * Holds one static block flag that VegDrag reads and writes directly; start clears it, so a block
 * cannot outlast its scene.
 */
#include "game/market/MasterControl.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(MasterControl)

bool MasterControl::BlockForMoment = false;

void MasterControl::describe(engine::ClassBuilder<MasterControl>& c) {
    c.operation("SetCartBlock", &MasterControl::SetCartBlock);
    c.operation("ClearCartBlock", &MasterControl::ClearCartBlock);
}

void MasterControl::start() {
    BlockForMoment = false;
}
