/*
 * Adds the top bread stage to the common dish steps. At step 7 after_last_step() starts the
 * bread's animation and a watching routine; at step 8 it finishes the dish. Step 8 is reached by
 * the animation's event or, failing that, by the watcher.
 */
#include "game/kitchen/SandwichController.h"

#include "engine/core/world.h"
#include "game/kitchen/dish_controller_describe.h"

ENGINE_REGISTER(SandwichController)

int SandwichController::_state = 0;
bool SandwichController::_readyForNextOne = false;

void SandwichController::describe(engine::ClassBuilder<SandwichController>& c) {
    kitchen_detail::describe_dish(c);
    c.field("sandwichGroup", &SandwichController::sandwichGroup);
    c.field("TopBread", &SandwichController::TopBread);
    c.field("topBreadPatience", &SandwichController::topBreadPatience);
    c.operation("SetSandwichActive", &SandwichController::SetSandwichActive);
}

void SandwichController::after_last_step(int s) {
    if (s == 7)
        play_top_bread();
    else if (s == 8)
        finish(false);
}

void SandwichController::play_top_bread() {
    // Lowers the ready flag for the time the bread is landing.
    ready() = false;
    if (!TopBread) {
        log_line("no TopBread; the sandwich is finished without it");
        IncreamentState();
        return;
    }
    TopBread->play("BFI");
    start_routine(wait_for_top_bread(), "wait_for_top_bread");
}

engine::Routine SandwichController::wait_for_top_bread() {
    float waited = 0;
    // Stops at whichever comes first: patience running out, the animator vanishing, the state
    // changing or the clip ending. With the default of 5 and the pause below, the wait is about
    // 5.5 seconds at most.
    while (waited < topBreadPatience && TopBread && TopBread->is_in_state("BFI") &&
           !TopBread->state_finished()) {
        co_await engine::next_frame();
        waited += world().clock().delta_time();
    }
    // The closing event fires as the clip ends; give it a moment before stepping in.
    co_await engine::wait_seconds(0.5f);
    // A state still at 7 means nothing has ended the step. Without this test the sandwich would
    // advance twice when the event did arrive.
    if (state() == 7) {
        log_line("the top bread's animation did not finish the sandwich; finishing it");
        IncreamentState();
    }
}
