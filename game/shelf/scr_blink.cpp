/*
 * Alternates between rest and pulse: enum_wait flips b_play when its time is up and begins the
 * next cycle, while the update scales the object only during a pulse.
 */
#include "game/shelf/scr_blink.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(scr_blink)

void scr_blink::describe(engine::ClassBuilder<scr_blink>& c) {
    c.field("c_scale_speed", &scr_blink::c_scale_speed);
}

void scr_blink::start() {
    begin_cycle();
}

void scr_blink::begin_cycle() {
    if (engine::Object* o = world().find("aud_blink"))
        aud_blink = o->get_component<engine::AudioSource>();
    s_scale = "up";
    // The resting size is read anew each cycle, so enum_wait must restore the scale before it
    // calls this; otherwise the good would grow a little with every pulse.
    small_size = object().transform.scale.x;
    big_size = small_size * 1.1f;
    start_routine(enum_wait(), "enum_wait");
}

engine::Routine scr_blink::enum_wait() {
    co_await engine::wait_seconds(b_play ? pulse_seconds : rest_seconds);
    if (b_play) {
        b_play = false;
        object().transform.scale = {small_size, small_size, 1};
    } else {
        b_play = true;
    }
    begin_cycle();
}

void scr_blink::update() {
    if (!b_play) return;
    const float dt = world().clock().delta_time();
    engine::Vec3& scale = object().transform.scale;
    if (s_scale == "up") {
        // At or below the resting size a new swell begins, so the sound plays once per swell.
        if (scale.x <= small_size && aud_blink) aud_blink->play();
        // At speed 30 this is 0.33 a second, so a good of size 1 reaches 1.1 in about 0.3 seconds;
        // shrinking, at 0.3 a second, takes slightly longer.
        const float grow = 0.01f * c_scale_speed * 1.1f * dt;
        scale.x += grow;
        scale.y += grow;
        if (scale.x >= big_size) s_scale = "down";
    } else if (s_scale == "down") {
        const float shrink = 0.01f * c_scale_speed * dt;
        scale.x -= shrink;
        scale.y -= shrink;
        if (scale.x <= small_size) s_scale = "up";
    }
}

void scr_blink::on_disable() {
    // Before its first start it has no resting size to go back to.
    if (has_started()) object().transform.scale = {small_size, small_size, 1};
}
