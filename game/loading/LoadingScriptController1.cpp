/*
 * A call of LoadingScreenEg stores the index and restarts the routine, which begins a background
 * load and copies its progress to the bar once a frame until it reaches 1. A failed load sets the
 * flag behind load_failed, empties the bar and hides the object.
 */
#include "game/loading/LoadingScriptController1.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(LoadingScriptController1)

void LoadingScriptController1::describe(engine::ClassBuilder<LoadingScriptController1>& c) {
    c.field("slide", &LoadingScriptController1::slide);
    c.field("load", &LoadingScriptController1::load);
    c.operation("LoadingScreenEg", &LoadingScriptController1::LoadingScreenEg);
}

void LoadingScriptController1::LoadingScreenEg(int lof) {
    load = lof;
    // The old routine is stopped by name first, so two routines never write different progress to
    // the same bar.
    stop_routine("loading_sequence");
    start_routine(loading_sequence(), "loading_sequence");
}

engine::Routine LoadingScriptController1::loading_sequence() {
    load_failed_ = false;
    load_op_ = world().scenes().load_async(load);
    while (load_op_->progress() < 1) {
        if (load_op_->failed()) {
            // Same rule as the door loaders: never leave a bar up that will not finish.
            load_failed_ = true;
            world().log().write("loader: scene " + std::to_string(load) +
                                " could not be loaded; the loader closes again");
            // Emptied before hiding, so the bar does not show the failed load's fill when the
            // object is next shown.
            if (engine::Image* bar = slide.get()) bar->set_fill_amount(0);
            object().set_active(false);
            co_return;
        }
        if (engine::Image* bar = slide.get()) bar->set_fill_amount(load_op_->progress());
        co_await engine::end_of_frame();
    }
}
