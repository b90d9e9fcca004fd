/*
 * Sets whichever object the caller passes in active or inactive; it keeps no state of its own, and
 * a null target is ignored.
 */
#include "game/floor/ObjectSwitch.h"

#include "engine/core/describe.h"
#include "engine/core/object.h"

ENGINE_REGISTER(ObjectSwitch)

void ObjectSwitch::describe(engine::ClassBuilder<ObjectSwitch>& c) {
    c.operation("activate", &ObjectSwitch::activate);
    c.operation("deactivate", &ObjectSwitch::deactivate);
}

void ObjectSwitch::activate(engine::Object* target) {
    if (target) target->set_active(true);
}

void ObjectSwitch::deactivate(engine::Object* target) {
    if (target) target->set_active(false);
}
