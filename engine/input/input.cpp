/*
 * Turns queued raw events into one frame's touches, mouse state and key presses. begin_frame drops
 * the fingers that ended, clears the per-frame flags, applies the queued events in arrival order,
 * rebuilds the touch list, may put the mouse in front of it, and hands the result to the gesture.
 * The order matters: apply expects cleared flags, and the gesture needs the finished list. An
 * event queued after begin_frame waits for the next call.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

bool Input::key_went_down(Key key) const {
    return std::find(keys_down_.begin(), keys_down_.end(), key) != keys_down_.end();
}

Vec2 Input::pointer_position() const {
    // A mouse acting as a touch is already at the front of the list, so the fallback covers frames
    // without any touch.
    return touches_.empty() ? mouse_position_ : touches_.front().position;
}

bool Input::pointer_over_ui() const {
    return over_ui_ && over_ui_(pointer_position());
}

void Input::apply(const RawInputEvent& e) {
    using K = RawInputEvent::Kind;
    // Gives end() for an unknown id, so a move or an up without a known finger is ignored below.
    auto finger = [&](int id) {
        return std::find_if(fingers_.begin(), fingers_.end(),
                            [id](const Finger& f) { return f.id == id; });
    };
    switch (e.kind) {
        case K::touch_down: {
            real_touch_seen_ = true;
            auto it = finger(e.id);
            if (it == fingers_.end()) {
                // All three positions start at the press point, so the travel of a new finger is
                // measured from there.
                fingers_.push_back(
                    {e.id, e.position, e.position, e.position, true, false, false, false});
            } else {  // a lost "up": treat as the same finger pressing again
                it->position = e.position;
                it->press_position = e.position;
                it->up_this_frame = false;
            }
            break;
        }
        case K::touch_move: {
            auto it = finger(e.id);
            if (it != fingers_.end()) {
                it->position = e.position;
                it->moved_this_frame = true;
            }
            break;
        }
        case K::touch_up:
        case K::touch_cancel: {
            auto it = finger(e.id);
            if (it != fingers_.end()) {
                it->position = e.position;
                // The record stays until the next begin_frame, so this frame's touch list can
                // still report the end and where it happened.
                it->up_this_frame = true;
                it->cancelled = e.kind == K::touch_cancel;
            }
            break;
        }
        case K::mouse_down:
            mouse_position_ = e.position;
            mouse_press_position_ = e.position;
            mouse_went_down_ = true;
            mouse_held_ = true;
            break;
        case K::mouse_move:
            mouse_position_ = e.position;
            break;
        case K::mouse_up:
            mouse_position_ = e.position;
            mouse_went_up_ = true;
            mouse_held_ = false;
            break;
        case K::key_down:
            keys_down_.push_back(e.key);
            break;
    }
}

void Input::begin_frame() {
    // Fingers that ended last frame are gone now.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [](const Finger& f) { return f.up_this_frame; }),
                   fingers_.end());
    for (auto& f : fingers_) {
        // Taken before the new events are applied, so the delta is the net travel of the frame:
        // from x 10, moves to 14 and 19 give 9.
        f.last_position = f.position;
        f.down_this_frame = false;
        f.moved_this_frame = false;
    }
    // Read before the events can change it; it tells a fresh press from a button that was already
    // down.
    bool mouse_was_held = mouse_held_;
    mouse_last_position_ = mouse_position_;
    mouse_went_down_ = false;
    mouse_went_up_ = false;
    keys_down_.clear();

    frame_events_ = std::move(pending_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    pending_.clear();
    for (const auto& e : frame_events_) apply(e);

    touches_.clear();
    for (const auto& f : fingers_) {
        Touch t;
        t.id = f.id;
        t.position = f.position;
        t.delta = f.position - f.last_position;
        t.press_position = f.press_position;
        t.began_this_frame = f.down_this_frame;
        // The end wins over the beginning: a tap within one frame has phase ended, with
        // began_this_frame still true.
        if (f.up_this_frame)
            t.phase = f.cancelled ? TouchPhase::cancelled : TouchPhase::ended;
        else if (f.down_this_frame)
            t.phase = TouchPhase::began, t.delta = {};
        else if (f.moved_this_frame && !(t.delta == Vec2{}))
            t.phase = TouchPhase::moved;
        else
            t.phase = TouchPhase::stationary;
        touches_.push_back(t);
    }
    // On desktop the mouse is the first touch, while no real finger is around.
    if (mouse_as_touch_ && !real_touch_seen_ && (mouse_held_ || mouse_went_up_ || mouse_was_held)) {
        if (mouse_held_ || mouse_went_up_) {
            Touch t;
            t.id = 0;
            t.position = mouse_position_;
            t.delta = mouse_position_ - mouse_last_position_;
            t.press_position = mouse_press_position_;
            t.began_this_frame = mouse_went_down_ && !mouse_was_held;
            // A click within one frame ends at once: it has no later frame to end in.
            if (mouse_went_up_)
                t.phase = TouchPhase::ended;
            else if (t.began_this_frame)
                t.phase = TouchPhase::began, t.delta = {};
            else if (!(t.delta == Vec2{}))
                t.phase = TouchPhase::moved;
            else
                t.phase = TouchPhase::stationary;
            // Goes to the front because pointer_position and the gesture read the first entry.
            touches_.insert(touches_.begin(), t);
        }
    }
    // Cleared after the mouse test, so the mouse waits one frame more: a last finger lifted in
    // frame 5 is erased in frame 6, where the flag still blocks the mouse, which can act from
    // frame 7.
    if (fingers_.empty()) real_touch_seen_ = false;
    gesture_.update(touches_);
}

}  // namespace engine
