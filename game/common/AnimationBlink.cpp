/*
 * Uses playAnim as a latch between update and the blink routine, so that one random pause and
 * replay finishes before the next begins.
 */
#include "game/common/AnimationBlink.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(AnimationBlink)

void AnimationBlink::describe(engine::ClassBuilder<AnimationBlink>& c) {
    c.field("anim", &AnimationBlink::anim);
    c.field("Anim_Name", &AnimationBlink::Anim_Name);
    c.field("playAnim", &AnimationBlink::playAnim);
}

void AnimationBlink::update() {
    if (!playAnim) return;
    // Cleared before the routine starts; otherwise every frame of the pause would start another.
    playAnim = false;
    start_routine(blink(), "blink");
}

engine::Routine AnimationBlink::blink() {
    co_await engine::wait_seconds(static_cast<float>(world().random().range(0, 6)));
    if (anim) anim->play(Anim_Name);
    playAnim = true;
}
