/*
 * Answers a tap with a routine that waits two seconds, then enables this object's animator and
 * sets Trans_Start on the berry's.
 */
#include "game/beverage/FallingObject.h"

#include "engine/core/describe.h"
#include "engine/core/object.h"

ENGINE_REGISTER(FallingObject)

void FallingObject::describe(engine::ClassBuilder<FallingObject>& c) {
    c.field("BlueBerry", &FallingObject::BlueBerry);
    c.operation("Bottile_Click", &FallingObject::Bottile_Click);
}

void FallingObject::Bottile_Click() {
    start_routine(fall_later(), "fall_later");
}

engine::Routine FallingObject::fall_later() {
    co_await engine::wait_seconds(2);
    // Each animator is checked by itself, so one missing does not stop the other.
    if (auto* own = object().get_component<engine::Animator>()) own->set_enabled(true);
    if (BlueBerry) BlueBerry->set_bool("Trans_Start", true);
}
