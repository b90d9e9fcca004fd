/*
 * Each frame clamps the object's height and sets its z to 0, leaving x alone; a y of 5 becomes 4.
 */
#include "game/common/StayOnSight.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/object.h"

ENGINE_REGISTER(StayOnSight)

void StayOnSight::describe(engine::ClassBuilder<StayOnSight>&) {}

void StayOnSight::update() {
    engine::Vec3 p = object().position();
    p.y = std::clamp(p.y, -2.0f, 4.0f);
    p.z = 0;
    object().set_position(p);
}
