/*
 * Shows one object on request and does nothing when none is set.
 */
#include "game/cake/NewBehaviourScript.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(NewBehaviourScript)

void NewBehaviourScript::describe(engine::ClassBuilder<NewBehaviourScript>& c) {
    c.field("obj1", &NewBehaviourScript::obj1);
    c.operation("SetTrue", &NewBehaviourScript::SetTrue);
}

void NewBehaviourScript::SetTrue() {
    if (obj1) obj1->set_active(true);
}
