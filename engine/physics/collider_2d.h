#pragma once
// Colliders: shapes in the 2D physics world. Only colliders that are enabled and on active
// objects exist there. A trigger collider does not push; it reports contacts through
// on_trigger_enter(other) to every behaviour on both objects.
#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Fixture;

namespace engine {

class Rigidbody2D;

namespace detail {
struct PhysicsBody;
}

// Scene fields (every collider): "is_trigger", "offset" [x, y] (local units), "enabled".
class Collider2D : public Component {
    ENGINE_CLASS(Collider2D)

  public:
    bool is_trigger() const { return is_trigger_; }
    void set_is_trigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset);

    // The Rigidbody2D that moves this collider, if any.
    Rigidbody2D* attached_rigidbody() const;
    // True while the collider exists in the physics world.
    bool in_world() const { return fixture_ != nullptr; }
    // Whether the world point lies inside the shape, as the physics world last placed it.
    bool overlap_point(Vec2 world_point) const;
    // The world box around the shape as the physics world last placed it; zero when absent.
    Rect bounds() const;

    // The shape in the object's local units (before the object's scale), as a box.
    struct LocalBox {
        Vec2 center;
        Vec2 size;
    };
    virtual LocalBox local_box() const = 0;

    void on_enable() override;
    void on_disable() override;
    void detached() override;

  protected:
    // Subclasses call this when their shape changes.
    void shape_changed();

  private:
    friend class Physics;
    bool is_trigger_ = false;
    Vec2 offset_;
    b2Fixture* fixture_ = nullptr;
    detail::PhysicsBody* body_ = nullptr;
};

// Scene fields: "size" [w, h] in local units; left at zero, the size of the object's
// SpriteRenderer sprite (zero when it has none).
class BoxCollider2D : public Collider2D {
    ENGINE_CLASS(BoxCollider2D)

  public:
    Vec2 size() const { return size_; }
    void set_size(Vec2 size);
    // The size used: `size`, or the sprite's when `size` is zero.
    Vec2 effective_size() const;

    LocalBox local_box() const override;

  private:
    Vec2 size_;
};

}  // namespace engine
