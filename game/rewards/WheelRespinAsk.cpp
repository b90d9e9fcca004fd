/*
 * Puts a question between the turn button and the wheel while a won toy is on show. One test,
 * toy_shown(), sets the button's "won" flag in every update and decides whether a press turns the
 * wheel at once or opens the panel. Both answers close the panel; spinAgain() then goes on to
 * turn(), the one place here that starts the wheel.
 */
#include "game/rewards/WheelRespinAsk.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(WheelRespinAsk)

void WheelRespinAsk::describe(engine::ClassBuilder<WheelRespinAsk>& c) {
    c.field("wheel", &WheelRespinAsk::wheel);
    c.field("toy", &WheelRespinAsk::toy);
    c.field("askPanel", &WheelRespinAsk::askPanel);
    c.field("askToy", &WheelRespinAsk::askToy);
    c.field("spinSound", &WheelRespinAsk::spinSound);
    c.field("buttonAnimator", &WheelRespinAsk::buttonAnimator);
    c.operation("press", &WheelRespinAsk::press);
    c.operation("spinAgain", &WheelRespinAsk::spinAgain);
    c.operation("keep", &WheelRespinAsk::keep);
}

void WheelRespinAsk::start() {
    if (engine::Animator* a = buttonAnimator.get()) won_id_ = a->parameter_id("won");
    if (engine::Object* panel = askPanel.get()) panel->set_active(false);
}

bool WheelRespinAsk::toy_shown() const {
    const engine::SpriteRenderer* shown = toy.get();
    const FortuneWheelManager* w = wheel.get();
    return shown && shown->sprite && !(w && w->is_turning());
}

void WheelRespinAsk::update() {
    // The id is still -1 when start() had no animator to ask, and then no flag is set.
    if (engine::Animator* a = buttonAnimator.get(); a && won_id_ >= 0)
        a->set_bool(won_id_, toy_shown());
}

void WheelRespinAsk::press() {
    if (!toy_shown()) {
        turn();
        return;
    }
    engine::Object* panel = askPanel.get();
    if (!panel) return;
    // The toy reference needs no check here: toy_shown() was true, so it has a renderer with a
    // sprite.
    if (engine::Image* picture = askToy.get()) picture->sprite = toy->sprite;
    panel->set_active(true);
    if (auto* voice = panel->get_component<engine::AudioSource>()) voice->play();
}

void WheelRespinAsk::spinAgain() {
    if (engine::Object* panel = askPanel.get()) panel->set_active(false);
    turn();
}

void WheelRespinAsk::keep() {
    if (engine::Object* panel = askPanel.get()) panel->set_active(false);
}

void WheelRespinAsk::turn() {
    FortuneWheelManager* w = wheel.get();
    if (!w || w->is_turning()) return;
    w->TurnWheel();
    // Asked again after TurnWheel(), so the sound plays only when the wheel has really started.
    if (w->is_turning())
        if (engine::AudioSource* sound = spinSound.get()) sound->play();
}
