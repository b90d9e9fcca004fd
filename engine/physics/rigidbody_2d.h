#pragma once
// A body that physics moves: dynamic bodies fall and are pushed, kinematic bodies move by
// their velocity only, static bodies stay. Colliders on an object without a (enabled)
// Rigidbody2D belong to a static body.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class BodyType : std::uint8_t { dynamic, kinematic, fixed };

namespace detail {
struct PhysicsBody;
}

// Scene fields: "body_type" ("dynamic" | "kinematic" | "static"), "velocity" [x, y],
// "gravity_scale", "freeze_rotation", "enabled".
class Rigidbody2D : public Component {
    ENGINE_CLASS(Rigidbody2D)

  public:
    BodyType body_type() const { return body_type_; }
    void set_body_type(BodyType type);
    // World units per second.
    Vec2 velocity() const;
    void set_velocity(Vec2 velocity);
    float gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(float scale);
    bool freeze_rotation() const { return freeze_rotation_; }
    void set_freeze_rotation(bool freeze);
    // True while the body takes part in the physics world.
    bool simulated() const { return body_ != nullptr; }

    void on_enable() override;
    void on_disable() override;
    void detached() override;

  private:
    friend class Physics;
    BodyType body_type_ = BodyType::dynamic;
    Vec2 velocity_;
    float gravity_scale_ = 1;
    bool freeze_rotation_ = false;
    detail::PhysicsBody* body_ = nullptr;
};

}  // namespace engine
