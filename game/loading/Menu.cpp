/*
 * Play swaps the panels and restarts the loading routine, which looks at the load once a frame and
 * hands its progress to show_progress for the bar. If the load fails, the routine undoes the swap,
 * so Play can be called again from the same state. Exit is separate: it logs a line and asks the
 * platform to quit.
 */
#include "game/loading/Menu.h"

#include <algorithm>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

ENGINE_REGISTER(Menu)

void Menu::describe(engine::ClassBuilder<Menu>& c) {
    c.field("loadingBarImage", &Menu::loadingBarImage);
    c.field("menu", &Menu::menu);
    c.field("loadingBar", &Menu::loadingBar);
    c.field("SceneToGoINT", &Menu::SceneToGoINT);
    c.operation("Play", &Menu::Play);
    c.operation("Exit", &Menu::Exit);
}

void Menu::Play() {
    if (engine::Object* panel = menu.get()) panel->set_active(false);
    if (engine::Object* panel = loadingBar.get()) panel->set_active(true);
    stop_routine("enum_load");
    start_routine(enum_load(), "enum_load");
}

void Menu::Exit() {
    world().log().write("Application terminated");
    world().service<engine::Platform>().quit();
}

void Menu::show_progress(float load_progress) {
    // Stretches 0 to 0.9 over the whole bar: 0.45 gives 0.5 and 0.9 gives 1. The clamp keeps a
    // reading above 0.9 from going past full.
    float p = std::clamp(load_progress / 0.9f, 0.0f, 1.0f);
    if (p >= shown_)
        if (engine::Image* bar = loadingBarImage.get()) bar->set_fill_amount(p);
    shown_ = p;
}

engine::Routine Menu::enum_load() {
    load_failed_ = false;
    // Reset so that the first reading of this load is not compared with the last reading of an
    // earlier attempt.
    shown_ = 0;
    load_ = world().scenes().load_async(SceneToGoINT);
    while (!load_->is_done()) {
        if (load_->failed()) {
            load_failed_ = true;
            world().log().write("menu: scene " + std::to_string(SceneToGoINT) +
                                " could not be loaded; the menu comes back");
            if (engine::Image* bar = loadingBarImage.get()) bar->set_fill_amount(0);
            if (engine::Object* panel = loadingBar.get()) panel->set_active(false);
            if (engine::Object* panel = menu.get()) panel->set_active(true);
            co_return;
        }
        show_progress(load_->progress());
        co_await engine::next_frame();
    }
}
