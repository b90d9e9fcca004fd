/*
 * Switches the wheel sound on and off by comparing the object's x with its x one frame earlier.
 * start records the first x, so the place where the cart begins does not count as movement.
 */
#include "game/floor/RollingSound.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(RollingSound)

void RollingSound::describe(engine::ClassBuilder<RollingSound>& c) {
    c.field("sound", &RollingSound::sound);
}

void RollingSound::start() {
    last_x_ = object().position().x;
}

// After the updates, so the frame's walk step has been taken.
void RollingSound::late_update() {
    const float x = object().position().x;
    const bool moving = x != last_x_;
    last_x_ = x;
    engine::AudioSource* source = sound.get();
    if (!source) return;
    // A source that is playing or pending is left alone, so play is not called again in each frame
    // of a walk.
    if (moving && !source->is_playing() && !source->is_pending()) {
        source->loop = true;
        source->play();
    } else if (!moving && source->is_playing()) {
        source->stop();
    }
}

void RollingSound::on_disable() {
    // late_update no longer runs once this is disabled, so the loop must be stopped here.
    if (engine::AudioSource* source = sound.get()) source->stop();
}
