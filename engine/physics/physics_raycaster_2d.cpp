/*
 * Hands the component to the Physics service when it is attached and tells the service when it is
 * disabled, leaving the tap handling to Physics.
 */
#include "engine/physics/physics_raycaster_2d.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {

ENGINE_REGISTER(PhysicsRaycaster2D)
void PhysicsRaycaster2D::describe(ClassBuilder<PhysicsRaycaster2D>&) {}

Camera* PhysicsRaycaster2D::camera() const {
    // The result is null when there is neither an own camera nor a main one.
    if (Camera* own = object().get_component<Camera>()) return own;
    return Camera::main(world());
}

void PhysicsRaycaster2D::attached() {
    world().service<Physics>().add_raycaster(*this);
}
void PhysicsRaycaster2D::on_disable() {
    world().service<Physics>().raycaster_disabled(*this);
}

}  // namespace engine
