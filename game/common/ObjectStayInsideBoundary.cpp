#include "game/common/ObjectStayInsideBoundary.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/object.h"

ENGINE_REGISTER(ObjectStayInsideBoundary)

void ObjectStayInsideBoundary::describe(engine::ClassBuilder<ObjectStayInsideBoundary>& c) {
    c.field("xBoundaryLowerLimit", &ObjectStayInsideBoundary::xBoundaryLowerLimit);
    c.field("xBoundaryUpperLimit", &ObjectStayInsideBoundary::xBoundaryUpperLimit);
}

void ObjectStayInsideBoundary::update() {
    engine::Vec3 p = object().position();
    // max before min: limits set the wrong way round pin the object to the upper one
    // instead of asserting inside the standard clamp.
    p.x = std::min(std::max(p.x, xBoundaryLowerLimit), xBoundaryUpperLimit);
    p.z = -10;
    object().set_position(p);
}
