/*
 * Copies the tracked object's x every frame and keeps its own y and z; without a target it stays
 * put.
 */
#include "game/common/FollowAnObject.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(FollowAnObject)

void FollowAnObject::describe(engine::ClassBuilder<FollowAnObject>& c) {
    c.field("track", &FollowAnObject::track);
}

void FollowAnObject::update() {
    if (!track) return;
    engine::Vec3 p = object().position();
    p.x = track->position().x;
    object().set_position(p);
}
