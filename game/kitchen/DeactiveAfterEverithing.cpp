/*
 * Walks `toOff`, logging a numbered line for each entry before hiding its object.
 */
#include "game/kitchen/DeactiveAfterEverithing.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(DeactiveAfterEverithing)

void DeactiveAfterEverithing::describe(engine::ClassBuilder<DeactiveAfterEverithing>& c) {
    c.field("toOff", &DeactiveAfterEverithing::toOff);
    c.operation("Deactive", &DeactiveAfterEverithing::Deactive);
}

void DeactiveAfterEverithing::Deactive() {
    for (const auto& handle : toOff) {
        engine::Object* o = handle.get();
        world().log().write(std::to_string(i) + "    =     " + (o ? o->name() : "(gone)"));
        // Entries whose object is gone count too, and the number is not reset: after a first call
        // over three entries, the next begins at 3.
        ++i;
        if (o) o->set_active(false);
    }
}
