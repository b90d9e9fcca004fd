/*
 * A gesture is planned whole as a list of events, then feed queues one per call, so planning
 * another drops whatever was still unplayed.
 */
#include "app/autoplay/finger.h"

#include "engine/core/world.h"

namespace {
using Kind = engine::RawInputEvent::Kind;
engine::RawInputEvent event(Kind kind, engine::Vec2 at) {
    return {kind, Finger::touch_id, at, engine::Key::none};
}
}  // namespace

void Finger::tap(engine::Vec2 at) {
    planned_ = {event(Kind::touch_down, at), event(Kind::touch_up, at)};
    next_ = 0;
}

void Finger::drag(engine::Vec2 from, engine::Vec2 to, int moves) {
    planned_ = {event(Kind::touch_down, from)};
    // Eight moves make ten events: the press, steps at 1/8 to 8/8 of the way, and the release.
    for (int i = 1; i <= moves; ++i)
        planned_.push_back(
            event(Kind::touch_move,
                  from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves))));
    planned_.push_back(event(Kind::touch_up, to));
    next_ = 0;
}

void Finger::feed(engine::World& world) {
    if (!busy()) return;
    const engine::RawInputEvent& e = planned_[next_++];
    world.input().queue(e);
    position_ = e.position;
    pressed_ = e.kind != Kind::touch_up;
    touched_ = true;
}

void Finger::lift(engine::World& world) {
    // Clearing the plan also drops its touch_up, so a pressed finger needs this cancel to end its
    // touch.
    if (pressed_) world.input().queue(event(Kind::touch_cancel, position_));
    pressed_ = false;
    planned_.clear();
    next_ = 0;
}
