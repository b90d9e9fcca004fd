/*
 * Fixes the target once at start, so later moves of EndPosB are not followed, then steps toward it
 * every frame.
 */
#include "game/common/MoveObjFromPosAtoB.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(MoveObjFromPosAtoB)

void MoveObjFromPosAtoB::describe(engine::ClassBuilder<MoveObjFromPosAtoB>& c) {
    c.field("speed", &MoveObjFromPosAtoB::speed);
    c.field("StartPosA", &MoveObjFromPosAtoB::StartPosA);
    c.field("EndPosB", &MoveObjFromPosAtoB::EndPosB);
}

void MoveObjFromPosAtoB::start() {
    // Without an end the object stays where it stands.
    target = EndPosB ? EndPosB->position() : object().position();
}

void MoveObjFromPosAtoB::update() {
    // Scaled by frame time to keep the pace independent of frame rate: speed 2 over 0.5 s is 1
    // unit.
    const float step = speed * world().clock().delta_time();
    object().set_position(engine::move_towards(object().position(), target, step));
}
