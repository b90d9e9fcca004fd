/*
 * Keeps only the object's y at start: x becomes a fixed constant and z becomes 0, whatever they
 * were.
 */
#include "game/kitchen/scr_tickPos.h"

#include "engine/core/describe.h"
#include "engine/core/object.h"

ENGINE_REGISTER(scr_tickPos)

void scr_tickPos::describe(engine::ClassBuilder<scr_tickPos>&) {}

void scr_tickPos::start() {
    const engine::Vec3 at = object().position();
    object().set_position({-15.81513f, at.y, 0});
}
