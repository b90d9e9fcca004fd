/*
 * Adds up frame times while the flag set by begin() stands; cancel() or reaching the limit clears
 * it.
 */
#include "game/floor/HoldToConfirm.h"

#include "engine/core/binding_codec.h"
#include "engine/core/world.h"

ENGINE_REGISTER(HoldToConfirm)

void HoldToConfirm::describe(engine::ClassBuilder<HoldToConfirm>& c) {
    c.field("holdSeconds", &HoldToConfirm::holdSeconds);
    c.field("ring", &HoldToConfirm::ring);
    c.field("on_held", &HoldToConfirm::on_held);
    c.operation("begin", &HoldToConfirm::begin);
    c.operation("cancel", &HoldToConfirm::cancel);
}

void HoldToConfirm::start() {
    show(0);
}

void HoldToConfirm::begin() {
    holding_ = true;
    held_for_ = 0;
}

void HoldToConfirm::cancel() {
    holding_ = false;
    show(0);
}

void HoldToConfirm::show(float fraction) {
    if (engine::Image* r = ring.get()) r->set_fill_amount(fraction);
}

void HoldToConfirm::update() {
    if (!holding_) return;
    held_for_ += world().clock().delta_time();
    // 0.75 s of 1.5 gives 0.5; a zero limit shows full instead of dividing by zero.
    show(holdSeconds > 0 ? held_for_ / holdSeconds : 1);
    if (held_for_ < holdSeconds) return;
    // Cleared before the operations run, so one that calls begin() keeps its new hold.
    holding_ = false;
    for (const auto& b : on_held) b.invoke(world().log());
}
