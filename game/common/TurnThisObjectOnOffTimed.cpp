/*
 * start() launches a routine that waits `timer` seconds, 4 unless the scene sets it, and then
 * deactivates the object the component sits on.
 */
#include "game/common/TurnThisObjectOnOffTimed.h"

#include "engine/core/describe.h"
#include "engine/core/object.h"

ENGINE_REGISTER(TurnThisObjectOnOffTimed)

void TurnThisObjectOnOffTimed::describe(engine::ClassBuilder<TurnThisObjectOnOffTimed>& c) {
    c.field("timer", &TurnThisObjectOnOffTimed::timer);
}

void TurnThisObjectOnOffTimed::start() {
    start_routine(hide_later(), "hide_later");
}

engine::Routine TurnThisObjectOnOffTimed::hide_later() {
    co_await engine::wait_seconds(timer);
    object().set_active(false);
}
