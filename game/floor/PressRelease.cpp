/*
 * Follows one press at a time by polling the input in update. A press that lands on this element
 * sets held_ and runs on_press; letting go, or being disabled while held, goes through release,
 * which runs on_release. Because held_ guards both ends, on_release never runs without a press
 * before it.
 */
#include "game/floor/PressRelease.h"

#include "engine/core/binding_codec.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

ENGINE_REGISTER(PressRelease)

void PressRelease::describe(engine::ClassBuilder<PressRelease>& c) {
    c.field("on_press", &PressRelease::on_press);
    c.field("on_release", &PressRelease::on_release);
}

namespace {

// Climbs from the hit object through its parents, so a press on a label inside the element counts
// as one on the element; a null hit gives false.
bool is_within(const engine::Object* hit, const engine::Object& root) {
    for (const engine::Object* o = hit; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

void PressRelease::update() {
    engine::World& w = world();
    engine::Input& input = w.input();
    const bool touch_down =
        input.touch_count() > 0 && input.touch(0).phase == engine::TouchPhase::began;
    if (!held_ && (touch_down || input.mouse_went_down())) {
        // Position matters only in the frame of the press: sliding onto the element later does not
        // start a hold, and sliding off does not end one.
        if (is_within(w.service<engine::Ui>().hit_test(input.pointer_position()), object())) {
            held_ = true;
            for (const auto& b : on_press) b.invoke(w.log());
        }
        return;
    }
    if (!held_) return;
    const bool touch_up =
        input.touch_count() > 0 && (input.touch(0).phase == engine::TouchPhase::ended ||
                                    input.touch(0).phase == engine::TouchPhase::cancelled);
    // The last condition ends the hold even if no release event was seen, once neither a finger
    // nor the mouse button is down.
    if (touch_up || input.mouse_went_up() || (input.touch_count() == 0 && !input.mouse_held()))
        release();
}

void PressRelease::on_disable() {
    if (held_) release();
}

void PressRelease::release() {
    // Cleared before the bindings run, so if one of them disables this component, on_disable does
    // not release a second time.
    held_ = false;
    for (const auto& b : on_release) b.invoke(world().log());
}
