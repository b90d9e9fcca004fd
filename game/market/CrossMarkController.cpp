/*
 * Answers a touch on a stand with a sound, choosing the clip by whether ItsDone has been called.
 * _playing gates the whole answer: CrossAnimationPlay raises it and the end_playing routine lowers
 * it again.
 */
#include "game/market/CrossMarkController.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(CrossMarkController)

void CrossMarkController::describe(engine::ClassBuilder<CrossMarkController>& c) {
    c.field("cross", &CrossMarkController::cross);
    c.field("As", &CrossMarkController::As);
    c.field("Ac", &CrossMarkController::Ac);
    c.field("wehaveboughthis", &CrossMarkController::wehaveboughthis);
    c.operation("CrossAnimationPlay", &CrossMarkController::CrossAnimationPlay);
    c.operation("ItsDone", &CrossMarkController::ItsDone);
}

void CrossMarkController::start() {
    _playing = false;
    _notdone = true;
}

void CrossMarkController::CrossAnimationPlay() {
    if (_playing) return;
    _playing = true;
    // The timer starts before As is checked, so the gate opens again even on a stand that has no
    // sound source.
    start_routine(end_playing(), "end_playing");
    if (!As) return market::report(*this, "CrossMarkController", "As is not set");
    if (_notdone) {
        // The range leaves out its upper end: three clips give index 0, 1 or 2. With no clips, the
        // source plays whatever clip it already holds.
        if (Ac.empty())
            market::report(*this, "CrossMarkController", "no wrong-pick clips");
        else
            As->clip = Ac[static_cast<std::size_t>(
                world().random().range(0, static_cast<int>(Ac.size())))];
        if (cross) cross->play("Sc");
    } else {
        As->clip = wehaveboughthis;
    }
    As->play();
}

engine::Routine CrossMarkController::end_playing() {
    co_await engine::wait_seconds(1.5f);
    _playing = false;
}
