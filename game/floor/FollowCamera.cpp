/*
 * Sets the camera's x to the player's, held between min_x and max_x, with y at 0 and z at -10: a
 * player at x 30 leaves it at 21. Without a player the camera stays where it is.
 */
#include "game/floor/FollowCamera.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/object.h"

ENGINE_REGISTER(FollowCamera)

void FollowCamera::describe(engine::ClassBuilder<FollowCamera>& c) {
    c.field("player", &FollowCamera::player);
}

void FollowCamera::update() {
    engine::Object* p = player.get();
    if (!p) return;
    object().set_position({std::clamp(p->position().x, min_x, max_x), 0, -10});
}
