/*
 * Tests for a press on the glove, shows the result in the cone's animator and schedules the cone's
 * removal on the first hit. start caches the animator, its parameter id and the glove's collider
 * for update.
 */
#include "game/icecream/Cone1.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"

ENGINE_REGISTER(Cone1)

void Cone1::describe(engine::ClassBuilder<Cone1>& c) {
    c.field("lifetime", &Cone1::lifetime);
}

void Cone1::start() {
    animator_ = object().get_component<engine::Animator>();
    if (animator_) cone_move_ = animator_->parameter_id("Cone_move");
    glove_ = glove_collider();
}

engine::Collider2D* Cone1::glove_collider() const {
    engine::Object* glove = world().find("Glove");
    return glove ? glove->get_component<engine::Collider2D>() : nullptr;
}

void Cone1::update() {
    bool knocked = false;
    const engine::PointerGesture& pointer = world().input().gesture();
    if (pointer.went_down()) {
        // A glove that shows later is looked up on the press, never on an idle frame.
        if (!glove_) glove_ = glove_collider();
        engine::Camera* camera = engine::Camera::main(world());
        // The press comes in screen coordinates and the collider works in world ones. A missing
        // glove or camera counts as a miss.
        knocked = glove_ && camera &&
                  glove_->overlap_point(camera->screen_to_world(pointer.press_position()));
    }
    // leaving_ is not cleared again, so further hits replay the flag without starting a second
    // removal.
    if (knocked && !leaving_) {
        leaving_ = true;
        start_routine(destroy_later(), "destroy_later");
    }
    if (animator_) animator_->set_bool(cone_move_, knocked);
}

engine::Routine Cone1::destroy_later() {
    co_await engine::wait_seconds(lifetime);
    world().destroy(object());
}
