#include "game/loading/LoadingScriptController.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(LoadingScriptController)

void LoadingScriptController::describe(engine::ClassBuilder<LoadingScriptController>& c) {
    c.field("slide", &LoadingScriptController::slide);
    c.field("chl", &LoadingScriptController::chl);
    c.field("flag", &LoadingScriptController::flag);
    c.field("_ch", &LoadingScriptController::_ch);
    c.operation("changeScene", &LoadingScriptController::changeScene);
}

void LoadingScriptController::start() {
    _ch = chl;
    if (flag == 0) start_routine(loading_sequence(), "loading_sequence");
}

void LoadingScriptController::changeScene(int x) {
    _ch = x;
    // One load per screen: a second call restarts the watch on the newer load.
    stop_routine("loading_sequence");
    start_routine(loading_sequence(), "loading_sequence");
}

void LoadingScriptController::show_progress(float progress) {
    if (progress < best_) return;
    best_ = progress;
    if (engine::Image* bar = slide.get()) bar->set_fill_amount(progress);
}

engine::Routine LoadingScriptController::loading_sequence() {
    load_failed_ = false;
    // The screen's own start may still set _ch back to chl after a door's call.
    const int index = _ch;
    load_ = world().scenes().load_async(index);
    best_ = 0;
    while (load_->progress() < 1) {
        if (load_->failed()) {
            // The scene is not there yet: a screen that stays up for ever would leave the
            // child stuck, so it goes away and the scene it covered carries on.
            load_failed_ = true;
            world().log().write("loader: scene " + std::to_string(index) +
                                " could not be loaded; the loader screen closes again");
            object().set_active(false);
            co_return;
        }
        show_progress(load_->progress());
        co_await engine::end_of_frame();
    }
}
