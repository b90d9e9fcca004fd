/*
 * Slides the settings panel in and out and shows or hides the gate canvas. start must run before
 * the first tap, since it finds the animator and btn_settings does nothing without one. After
 * that, shown makes the taps alternate between the two slides.
 */
#include "game/title/scr_settings.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(scr_settings)

void scr_settings::describe(engine::ClassBuilder<scr_settings>& c) {
    c.field("ParentGateway_Canvas", &scr_settings::ParentGateway_Canvas);
    c.operation("btn_settings", &scr_settings::btn_settings);
    c.operation("ParentGateway", &scr_settings::ParentGateway);
    c.operation("ParentGatewayClose", &scr_settings::ParentGatewayClose);
}

void scr_settings::start() {
    anim = object().get_component<engine::Animator>();
    shown = false;
    if (engine::Animator* a = anim.get()) a->set_enabled(false);
}

void scr_settings::btn_settings() {
    engine::Animator* a = anim.get();
    if (!a) return;
    if (!a->enabled()) {
        a->set_enabled(true);
        shown = true;
    } else if (shown) {
        // shown changes with the tap, not at the end of the slide, so a tap during the movement
        // already asks for the opposite one.
        a->play("anim_settingUp");
        shown = false;
    } else {
        a->play("anim_settingDown");
        shown = true;
    }
}

void scr_settings::ParentGateway() {
    if (engine::Object* gate = ParentGateway_Canvas.get()) gate->set_active(true);
}

void scr_settings::ParentGatewayClose() {
    if (engine::Object* gate = ParentGateway_Canvas.get()) gate->set_active(false);
}
