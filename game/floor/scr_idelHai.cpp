#include "game/floor/scr_idelHai.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(scr_idelHai)

void scr_idelHai::describe(engine::ClassBuilder<scr_idelHai>& c) {
    c.field("anim", &scr_idelHai::anim);
    c.field("aud", &scr_idelHai::aud);
}

void scr_idelHai::start() {
    anim = object().get_component<engine::Animator>();
    if (engine::Animator* a = anim.get()) {
        hai_ = a->parameter_id("hai");
        touch_moved_ = a->parameter_id("TouchMoved");
    }
    aud = object().get_component<engine::AudioSource>();
    start_routine(enum_idle(), "enum_idle");
}

// Switched off (the billing walk does it), the cart must not wave; its timers would outlive
// a mere disable otherwise.
void scr_idelHai::on_disable() {
    stop_routine("enum_idle");
    stop_routine("enum_hai");
    if (engine::Animator* a = anim.get()) a->set_bool("hai", false);
}

void scr_idelHai::on_enable() {
    if (has_started()) restart_idle();
}

void scr_idelHai::restart_idle() {
    stop_routine("enum_idle");
    stop_routine("enum_hai");
    start_routine(enum_idle(), "enum_idle");
}

engine::Routine scr_idelHai::enum_idle() {
    co_await engine::wait_seconds(idle_seconds);
    engine::Animator* a = anim.get();
    // A cart that is walking ends the wait without waving; the next touch starts it again.
    if (a && a->get_bool(touch_moved_)) co_return;
    if (a) a->set_bool(hai_, true);
    start_routine(enum_hai(), "enum_hai");
}

engine::Routine scr_idelHai::enum_hai() {
    co_await engine::wait_seconds(wave_seconds);
    if (engine::AudioSource* source = aud.get(); source && source->enabled()) source->play();
    if (engine::Animator* a = anim.get()) a->set_bool(hai_, false);
    start_routine(enum_idle(), "enum_idle");
}

void scr_idelHai::fixed_update() {
    if (world().input().touch_count() < 1) return;
    if (engine::Animator* a = anim.get()) a->set_bool(hai_, false);
    restart_idle();
}
