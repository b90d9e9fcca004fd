#include "game/title/ExitGamePC.h"

#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "game/title/Parentalgate.h"

ENGINE_REGISTER(ExitGamePC)

void ExitGamePC::describe(engine::ClassBuilder<ExitGamePC>& c) {
    c.operation("BTEXIT", &ExitGamePC::BTEXIT);
}

void ExitGamePC::update() {
    if (!world().input().key_went_down(engine::Key::escape)) return;
    Parentalgate* gate = world().find_component<Parentalgate>(true);
    if (!gate) {
        world().log().write("ExitGamePC: Escape ignored: this scene has no parental gate");
        return;
    }
    gate->open_for([this] { BTEXIT(); });
}

void ExitGamePC::BTEXIT() {
    // Nothing waits to be saved: the stored settings and the toy counts are written, whole,
    // on every change. The world ends after this frame, as after closing the window.
    world().log().write("Application terminated");
    world().service<engine::Platform>().quit();
}
