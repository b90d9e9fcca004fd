/*
 * Two static flags shared by the whole scene; start clears both, so a lock left from an earlier
 * visit cannot hold back the first touch.
 */
#include "game/market/ControlVegan.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(ControlVegan)

bool ControlVegan::Selected = false;
bool ControlVegan::othersDont = false;

void ControlVegan::describe(engine::ClassBuilder<ControlVegan>& c) {
    c.operation("SelUsing", &ControlVegan::SelUsing);
    c.operation("SelUsed", &ControlVegan::SelUsed);
    c.operation("OthersUse", &ControlVegan::OthersUse);
}

void ControlVegan::start() {
    Selected = false;
    othersDont = false;
}
