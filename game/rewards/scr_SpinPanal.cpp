/*
 * Spends the one free turn: while "spinad" is 0, a tap on spin-again waits 0.2 seconds, sets the
 * flag and loads the wheel scene; once it is set, the same button merely closes the panel.
 */
#include "game/rewards/scr_SpinPanal.h"

#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

ENGINE_REGISTER(scr_SpinPanal)

void scr_SpinPanal::describe(engine::ClassBuilder<scr_SpinPanal>& c) {
    c.operation("btn_spinAgain", &scr_SpinPanal::btn_spinAgain);
    c.operation("btn_close", &scr_SpinPanal::btn_close);
}

void scr_SpinPanal::btn_close() {
    object().set_active(false);
}

void scr_SpinPanal::btn_spinAgain() {
    if (world().settings().get_int("spinad") != 0) return btn_close();
    stop_routine("enum_spinAgain");  // a second tap in the wait loads once
    start_routine(enum_spinAgain(), "enum_spinAgain");
}

engine::Routine scr_SpinPanal::enum_spinAgain() {
    co_await engine::wait_seconds(leave_delay);
    engine::World& w = world();
    // Set after the wait, so a routine stopped by a second tap has not used up the turn.
    w.settings().set_int("spinad", 1);
    w.scenes().load(wheel_scene_index);
}
