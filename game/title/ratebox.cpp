/*
 * Runs the rating box, which either leaves for the store floor or opens the rating page behind a
 * gate. Pressed without a fresh pass, Ratenow only shows the gate. Parentalgate then grants the
 * pass and calls Ratenow again, which opens the link and hides the box.
 */
#include "game/title/ratebox.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "game/title/OutsideLinks.h"

ENGINE_REGISTER(ratebox)

void ratebox::describe(engine::ClassBuilder<ratebox>& c) {
    c.field("ParentGateway_Canvas", &ratebox::ParentGateway_Canvas);
    c.field("rateButton", &ratebox::rateButton);
    c.operation("ClickLater", &ratebox::ClickLater);
    c.operation("Ratenow", &ratebox::Ratenow);
    c.operation("ParentGateway", &ratebox::ParentGateway);
    c.operation("ParentGatewayClose", &ratebox::ParentGatewayClose);
}

void ratebox::on_enable() {
    if (engine::Object* button = rateButton.get())
        button->set_active(world().service<OutsideLinks>().has_link(OutsideLinks::store_rating));
}

void ratebox::ClickLater() {
    engine::Settings& settings = world().settings();
    // The key is removed before the load starts, so the next scene begins without it.
    if (settings.has_key("gift")) settings.delete_key("gift");
    world().scenes().load_async("Cart_Selection+MainLevel");
}

void ratebox::Ratenow() {
    auto& links = world().service<OutsideLinks>();
    // Straight from a button (not after the gate) the box's own gate shows first, and its
    // success comes back here.
    if (!links.pass_is_fresh() && ParentGateway_Canvas.get()) return ParentGateway();
    links.open_after_gate(OutsideLinks::store_rating);
    object().set_active(false);
}

void ratebox::ParentGateway() {
    if (engine::Object* gate = ParentGateway_Canvas.get()) gate->set_active(true);
}

// Parentalgate calls this after Ratenow has hidden the box, so it must not depend on the box being
// active.
void ratebox::ParentGatewayClose() {
    if (engine::Object* gate = ParentGateway_Canvas.get()) gate->set_active(false);
}
