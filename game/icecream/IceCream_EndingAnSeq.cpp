/*
 * Starts a routine that waits one second and then plays the state "MoveToThtPlace"; `anime` is
 * checked only after the wait, and an unset one is skipped.
 */
#include "game/icecream/IceCream_EndingAnSeq.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(IceCream_EndingAnSeq)

void IceCream_EndingAnSeq::describe(engine::ClassBuilder<IceCream_EndingAnSeq>& c) {
    c.field("anime", &IceCream_EndingAnSeq::anime);
}

void IceCream_EndingAnSeq::start() {
    start_routine(move_later(), "move_later");
}

engine::Routine IceCream_EndingAnSeq::move_later() {
    co_await engine::wait_seconds(1);
    if (anime) anime->play("MoveToThtPlace");
}
