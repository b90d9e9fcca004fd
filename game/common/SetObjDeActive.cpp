/*
 * A single operation, called by name from scenes, deactivates `obj`, or does nothing if it is
 * unset.
 */
#include "game/common/SetObjDeActive.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(SetObjDeActive)

void SetObjDeActive::describe(engine::ClassBuilder<SetObjDeActive>& c) {
    c.field("obj", &SetObjDeActive::obj);
    c.operation("SeObjDeActive", &SetObjDeActive::SeObjDeActive);
}

void SetObjDeActive::SeObjDeActive() {
    if (obj) obj->set_active(false);
}
