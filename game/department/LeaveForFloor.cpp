/*
 * Starts one routine as the component starts, which waits `wait` seconds and then passes the exit
 * loader and level name to the shared department ending.
 */
#include "game/department/LeaveForFloor.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/department/department_end.h"

ENGINE_REGISTER(LeaveForFloor)

void LeaveForFloor::describe(engine::ClassBuilder<LeaveForFloor>& c) {
    c.field("LevelName", &LeaveForFloor::LevelName);
    c.field("loaderObject", &LeaveForFloor::loaderObject);
    c.field("wait", &LeaveForFloor::wait);
}

void LeaveForFloor::start() {
    start_routine(leave_later(), "leave_later");
}

engine::Routine LeaveForFloor::leave_later() {
    co_await engine::wait_seconds(wait);
    // An unset loader goes in as null, which leave_for_floor logs.
    department::leave_for_floor(world(), loaderObject.get(), LevelName);
}
