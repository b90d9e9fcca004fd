/*
 * Despite its name, rateus asks for store_page_ios, not the rating link, and leaves the gate to
 * open_after_gate.
 */
#include "game/title/ShareManager.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/title/OutsideLinks.h"

ENGINE_REGISTER(ShareManager)

void ShareManager::describe(engine::ClassBuilder<ShareManager>& c) {
    c.operation("rateus", &ShareManager::rateus);
}

void ShareManager::rateus() {
    world().service<OutsideLinks>().open_after_gate(OutsideLinks::store_page_ios);
}
