/*
 * Runs the inherited pulse on the object's scale and, from start(), also a one-second routine that
 * turns on Hand_rep.
 */
#include "game/common/ScaleAfterSomeSec.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(ScaleAfterSomeSec)

void ScaleAfterSomeSec::describe(engine::ClassBuilder<ScaleAfterSomeSec>& c) {
    c.base<PulseHint>();
    c.field("Hand_rep", &ScaleAfterSomeSec::Hand_rep);
    c.field("initWaitTime", &ScaleAfterSomeSec::initWaitTime);
    c.field("afterInitWaitTime", &ScaleAfterSomeSec::afterInitWaitTime);
    c.operation("Hant_Hints", &ScaleAfterSomeSec::Hant_Hints);
}

void ScaleAfterSomeSec::start() {
    // This override replaces the base start(), so the base has to be called by hand.
    PulseHint::start();
    Hant_Hints();
}

void ScaleAfterSomeSec::Hant_Hints() {
    // Only the presence of the "exp" key counts; its value is not read.
    if (!world().settings().has_key("exp")) start_routine(HandHintss(), "HandHintss");
}

engine::Routine ScaleAfterSomeSec::HandHintss() {
    co_await engine::wait_seconds(1);
    // Checked after the wait, so a hand assigned during that second still shows.
    if (Hand_rep)
        Hand_rep->set_active(true);
    else
        world().log().write("hint: ScaleAfterSomeSec on \"" + object().name() +
                            "\" has no hand to show");
}
