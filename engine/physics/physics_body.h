#pragma once
// Private to engine/physics: the Box2D body behind one object's colliders and rigidbody.
#ifndef MINIMART_ENGINE_SOURCES
#error "Box2D stays inside engine/physics; use the engine's physics headers."
#endif

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider2D;
class Object;
class Rigidbody2D;

namespace detail {

struct PhysicsBody {
    Ref<Object> object;
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;    // the enabled Rigidbody2D that drives it, if any
    std::vector<Collider2D*> colliders;  // those in the world
    // The placement last given to or taken from the object; a difference means code moved it.
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};                // the object's scale the shapes were built for
    bool told_out_of_reach = false;  // a placement was held within reach, and logged
};

}  // namespace detail
}  // namespace engine
