#include "game/counters/DepartmentItemCounter.h"

#include "engine/core/world.h"

DepartmentItemCounter::ClassWide DepartmentItemCounter::visit_state() {
    ClassWide state = class_wide();
    const std::uint64_t visit = world().scenes().visit_id();
    if (state.visit != visit) {
        // A counter that wakes up later in the same visit keeps the steps already counted.
        state.visit = visit;
        state.i = 0;
        state.leaving = false;
    }
    return state;
}

void DepartmentItemCounter::start() {
    visit_state();
}

void DepartmentItemCounter::Increase() {
    ClassWide state = visit_state();
    ++state.i;
    on_counted(state.i);
    if (state.i < limit || state.leaving) return;
    // Steps past the limit (a third make-up area, a late tap) are counted and nothing more:
    // the department has already begun to leave.
    state.leaving = true;
    start_routine(WaitAN(), "WaitAN");
}

engine::Routine DepartmentItemCounter::WaitAN() {
    co_await engine::wait_seconds(leave_wait());
    closing_steps();
}
