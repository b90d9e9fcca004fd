#include "game/cake/CakeLayerDrag.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"

ENGINE_REGISTER(CakeLayerDrag)

namespace {
// A press that moves less than this (pixels) is a tap, left to the tap raycaster.
constexpr float tap_slop = 18;
constexpr int lift = 10;
}  // namespace

void CakeLayerDrag::describe(engine::ClassBuilder<CakeLayerDrag>& c) {
    c.field("dropZone", &CakeLayerDrag::dropZone);
    c.field("glideSpeed", &CakeLayerDrag::glideSpeed);
}

void CakeLayerDrag::start() {
    collider_ = object().get_component<engine::Collider2D>();
    trigger_ = object().get_component<engine::TapTrigger>();
    renderer_ = object().get_component<engine::SpriteRenderer>();
    home_ = object().transform.position.xy();
}

void CakeLayerDrag::update() {
    const engine::Input& input = world().input();
    const engine::PointerGesture& g = input.gesture();
    if (g.went_down() && collider_ && !dragging_) {
        const engine::Vec2 at = input.screen_to_world(g.press_position());
        pressed_ = world().service<engine::Physics>().overlap_point(at) == collider_.get();
        if (pressed_) grip_ = at - object().position().xy();
    }
    if (pressed_ && !dragging_ && g.held() &&
        (g.position() - g.press_position()).length() > tap_slop) {
        dragging_ = true;
        gliding_ = false;
        // Its release is handled here: the raycaster must not read it as a tap as well.
        if (trigger_) trigger_->set_enabled(false);
        // Over its neighbours on the shelf while it follows the finger.
        if (renderer_) renderer_->sorting_order += lift;
    }
    if (dragging_ && g.held()) follow(input.screen_to_world(g.position()));
    if (pressed_ && g.went_up()) {
        if (dragging_) release(input.screen_to_world(g.position()), g.cancelled());
        pressed_ = dragging_ = false;
    }
    if (gliding_) {
        const engine::Vec2 at = object().transform.position.xy();
        const engine::Vec2 next =
            engine::move_towards(at, home_, glideSpeed * world().clock().delta_time());
        object().transform.position = {next.x, next.y, object().transform.position.z};
        gliding_ = !(next == home_);
    }
}

void CakeLayerDrag::follow(engine::Vec2 finger) {
    const engine::Vec2 to = finger - grip_;
    object().set_position({to.x, to.y, object().position().z});
}

void CakeLayerDrag::release(engine::Vec2 finger, bool cancelled) {
    const bool on_the_stand = !cancelled && dropZone && dropZone->bounds().contains(finger);
    if (renderer_) renderer_->sorting_order -= lift;
    if (trigger_) {
        trigger_->set_enabled(true);
        if (on_the_stand) trigger_->tap();
    }
    // Placed, it is back on the shelf at once (the shelf slides away with it); missed, it
    // glides back so the child sees where it belongs.
    if (on_the_stand) {
        object().transform.position = {home_.x, home_.y, object().transform.position.z};
    } else {
        gliding_ = true;
    }
}
