#pragma once
// 2D physics over Box2D: stepped in the fixed step, bodies kept in step with their objects'
// placements, trigger contacts, the point query and taps on world objects.
//
// Each fixed step: objects moved by code since the last step are teleported; the world steps
// by the fixed step; dynamic and kinematic bodies write their placement back to their
// objects; new trigger contacts are collected, then dispatched to behaviours after the step.
// A trigger contact needs at least one of the two bodies to be non-static.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class Collider2D;
class Object;
class PhysicsRaycaster2D;
class Rigidbody2D;

class Physics : public Service {
  public:
    explicit Physics(World& world);
    ~Physics() override;

    ServiceOrder order() const override { return ServiceOrder::physics; }
    void begin_frame() override;  // taps through the raycaster
    void fixed_step() override;

    Vec2 gravity() const;
    void set_gravity(Vec2 gravity);

    // The collider at a world point; where several overlap, the one drawn on top (by its
    // object's SpriteRenderer; objects without one count as bottom). nullptr when none.
    // It sees placements as of the first query of this frame or the last physics step,
    // whichever came later; call sync_transforms() after moving objects to query them at once.
    Collider2D* overlap_point(Vec2 world_point);
    // Every collider at the point, top first.
    std::vector<Collider2D*> overlap_point_all(Vec2 world_point);
    // Teleports bodies whose objects were moved by code (and rebuilds scaled shapes).
    void sync_transforms();

    int body_count() const;

    // Used by the components.
    void enable_collider(Collider2D& collider);
    void disable_collider(Collider2D& collider);
    void rebuild_collider(Collider2D& collider);
    void enable_rigidbody(Rigidbody2D& body);
    void disable_rigidbody(Rigidbody2D& body);
    void rigidbody_changed(Rigidbody2D& body);
    void add_raycaster(PhysicsRaycaster2D& raycaster);
    void raycaster_disabled(PhysicsRaycaster2D& raycaster);
    Vec2 body_velocity(const Rigidbody2D& body) const;
    void set_body_velocity(Rigidbody2D& body, Vec2 velocity);

    struct Impl;

  private:
    void step_world();
    void dispatch_triggers();
    void handle_taps();
    void tap(Object& object);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
