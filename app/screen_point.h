#pragma once
// Where a finger goes to touch an object: the centre of its interface rectangle, else the
// centre of its collider as the main camera shows it, else its position on screen.
#include <optional>

#include "engine/core/math.h"

namespace engine {
class Object;
class World;
}  // namespace engine

// nullopt while the world has no camera to show a world object through.
std::optional<engine::Vec2> screen_point_of(engine::World& world, const engine::Object& object);
