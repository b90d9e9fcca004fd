/*
 * start() picks the direction from the object's name, fixed_update() drives the body that way,
 * update() wraps the position at the edges and late_update() mirrors the scale.
 */
#include "game/common/Zombie.h"

#include "engine/core/describe.h"
#include "engine/core/object.h"

ENGINE_REGISTER(Zombie)

namespace {
constexpr float edge = 190;
}

void Zombie::describe(engine::ClassBuilder<Zombie>& c) {
    c.field("moveSpeed", &Zombie::moveSpeed);
}

void Zombie::start() {
    localScale = object().transform.scale;
    rb = object().get_component<engine::Rigidbody2D>();
    drives_right_ = object().name() == "Car Model";
    dirX = drives_right_ ? 1.0f : -1.0f;
}

void Zombie::fixed_update() {
    // Only the horizontal speed is replaced; the body keeps its own vertical velocity.
    if (rb) rb->set_velocity({moveSpeed * dirX, rb->velocity().y});
}

// A right-driving car at x 191 jumps to -190. The tests are strict, so landing exactly on the edge
// does not trigger another branch.
void Zombie::update() {
    engine::Vec3 p = object().position();
    const auto jump_to = [&](float x) { object().set_position({x, p.y, 0}); };
    if (drives_right_) {
        if (p.x < -edge)
            dirX = 1;
        else if (p.x > edge)
            jump_to(-edge);
    } else {
        if (p.x < -edge)
            jump_to(edge);
        else if (p.x > edge)
            dirX = -1;
    }
}

void Zombie::late_update() {
    // facingRight really means driving its own way: a left-driving car with dirX -1 gets true and
    // so a positive x scale.
    if (dirX != 0) facingRight = drives_right_ ? dirX > 0 : dirX < 0;
    if ((facingRight && localScale.x < 0) || (!facingRight && localScale.x > 0))
        localScale.x = -localScale.x;
    object().transform.scale = localScale;
}
