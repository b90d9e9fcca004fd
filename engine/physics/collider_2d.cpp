/*
 * Keeps the collider components in step with their Box2D fixtures. Enabling asks Physics to build
 * the fixture, disabling or detaching asks it to remove it, and a changed setting rebuilds it. A
 * null fixture_ means the collider is absent from the physics world, and the queries here then
 * answer false or an empty box.
 */
#include "engine/physics/collider_2d.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

ENGINE_REGISTER(Collider2D)
void Collider2D::describe(ClassBuilder<Collider2D>& c) {
    c.field("is_trigger", &Collider2D::is_trigger_);
    c.field("offset", &Collider2D::offset_);
}

ENGINE_REGISTER(BoxCollider2D)
void BoxCollider2D::describe(ClassBuilder<BoxCollider2D>& c) {
    c.base<Collider2D>();
    c.field("size", &BoxCollider2D::size_);
}

void Collider2D::set_is_trigger(bool trigger) {
    if (trigger == is_trigger_) return;
    is_trigger_ = trigger;
    shape_changed();
}

void Collider2D::set_offset(Vec2 offset) {
    offset_ = offset;
    shape_changed();
}

void Collider2D::shape_changed() {
    // Without a fixture there is nothing to rebuild: the new values are read when the collider is
    // next enabled.
    if (fixture_) world().service<Physics>().rebuild_collider(*this);
}

Rigidbody2D* Collider2D::attached_rigidbody() const {
    return body_ ? body_->rigidbody : nullptr;
}

bool Collider2D::overlap_point(Vec2 p) const {
    return fixture_ && fixture_->TestPoint(b2Vec2(p.x, p.y));
}

Rect Collider2D::bounds() const {
    if (!fixture_) return {};
    const b2AABB& box = fixture_->GetAABB(0);
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

void Collider2D::on_enable() {
    world().service<Physics>().enable_collider(*this);
}
void Collider2D::on_disable() {
    if (fixture_) world().service<Physics>().disable_collider(*this);
}
void Collider2D::detached() {
    // Tests fixture_ because on_disable may already have removed it, and because Physics nulls it
    // when it is destroyed first.
    if (fixture_) world().service<Physics>().disable_collider(*this);
}

void BoxCollider2D::set_size(Vec2 size) {
    size_ = size;
    shape_changed();
}

Vec2 BoxCollider2D::effective_size() const {
    // Only an exact zero in both parts falls back to the sprite; [2, 0] is used as given.
    if (!(size_ == Vec2{})) return size_;
    const SpriteRenderer* r = object().get_component<SpriteRenderer>();
    return r && r->sprite ? r->sprite->size : Vec2{};
}

Collider2D::LocalBox BoxCollider2D::local_box() const {
    return {offset(), effective_size()};
}

}  // namespace engine
