/*
 * Drives the panel and the button's shake with two timed routines and three flags. `_pressed`
 * means the panel is in, `_enumThing` that a shake is waiting, and `completed_` stops presses and
 * new shakes. A press cancels both routines, so it must itself put right the flags they would have
 * cleared.
 */
#include "game/kitchen/DectAterTimer.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(DectAterTimer)

void DectAterTimer::describe(engine::ClassBuilder<DectAterTimer>& c) {
    c.field("timerToHideHint", &DectAterTimer::timerToHideHint);
    c.field("timerToWaitForShaking", &DectAterTimer::timerToWaitForShaking);
    c.field("theThingToAnimate", &DectAterTimer::theThingToAnimate);
    c.operation("TurnItOffAfterASec", &DectAterTimer::TurnItOffAfterASec);
    c.operation("LevelCompleted", &DectAterTimer::LevelCompleted);
    c.operation("WhichToAnimate", &DectAterTimer::WhichToAnimate);
}

void DectAterTimer::start() {
    _animator = object().get_component<engine::Animator>();
    if (theThingToAnimate) in_parameter_ = theThingToAnimate->parameter_id("In");
    _pressed = true;
    set_panel_in(true);
    start_routine(auto_hide(), "auto_hide");
}

void DectAterTimer::set_panel_in(bool in) {
    if (theThingToAnimate) theThingToAnimate->set_bool(in_parameter_, in);
}

void DectAterTimer::update() {
    // A touch stills the button and holds off new waits, but a shake already waiting keeps
    // running.
    if (world().input().touch_count() > 0) {
        if (_animator && !_animator->is_in_state("idle")) _animator->play("idle");
        return;
    }
    if (!_pressed && !_enumThing && !completed_) {
        // Set before the routine starts, or update would start another one on each frame of the
        // wait.
        _enumThing = true;
        start_routine(shake_later(), "shake_later");
    }
}

engine::Routine DectAterTimer::auto_hide() {
    co_await engine::wait_seconds(timerToHideHint);
    set_panel_in(false);
    _pressed = false;
    _enumThing = false;
}

engine::Routine DectAterTimer::shake_later() {
    co_await engine::wait_seconds(timerToWaitForShaking);
    if (_animator) _animator->play("Bt");
    // Cleared after the shake so that the next update can begin a new wait, which makes the
    // shaking repeat.
    _enumThing = false;
}

void DectAterTimer::TurnItOffAfterASec() {
    if (completed_) return;
    // Stops the old hide timer. With 5 seconds to hide, a panel opened at 0, closed at 2 and
    // reopened at 4 would otherwise go out at 5 instead of 9.
    stop_all_routines();
    if (_pressed) {
        _pressed = false;
        // The press that opened the panel may have stopped shake_later before it reset this flag;
        // left true, it would block further shakes.
        _enumThing = false;
        set_panel_in(false);
    } else {
        _pressed = true;
        set_panel_in(true);
        start_routine(auto_hide(), "auto_hide");
    }
}

void DectAterTimer::LevelCompleted() {
    // Set so that update starts no new shake after the routines are stopped.
    completed_ = true;
    stop_all_routines();
    if (_animator) {
        _animator->set_enabled(false);
        _animator->play("idle");
    }
    set_panel_in(false);
}

void DectAterTimer::WhichToAnimate(int x) {
    // The number is the parameter's name: 2 sets "2" to true, and nothing here sets it back.
    if (theThingToAnimate) theThingToAnimate->set_bool(std::to_string(x), true);
}
