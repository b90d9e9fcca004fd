/*
 * Each SDL event enters through handle(), which queues at most one raw event on the Input it is
 * given. Finger events go on to handle_finger(), which keeps fingers_, the list of fingers now
 * down, so that a finger has the same small number from press to lift. A press adds an entry,
 * moves update its position, and a lift or cancel_fingers() removes it. Mouse and key events need
 * no memory and are converted on the spot.
 */
#include "engine/backend/sdl/sdl_input.h"

#include <algorithm>

namespace engine {

// Looks at keycodes, not scancodes, so the letters follow the user's keyboard layout rather than
// fixed places on the keyboard. Anything not listed gives Key::none, which handle() uses to drop
// the event.
Key key_of(SDL_Keycode keycode) {
    switch (keycode) {
        case SDLK_w:
            return Key::w;
        case SDLK_a:
            return Key::a;
        case SDLK_s:
            return Key::s;
        case SDLK_d:
            return Key::d;
        case SDLK_LEFT:
            return Key::left;
        case SDLK_RIGHT:
            return Key::right;
        case SDLK_UP:
            return Key::up;
        case SDLK_DOWN:
            return Key::down;
        case SDLK_SPACE:
            return Key::space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::enter;
        case SDLK_ESCAPE:
            return Key::escape;
        case SDLK_AC_BACK:
            return Key::back;
        default:
            return Key::none;
    }
}

void SdlInput::set_hints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back button arrives as a key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// Returns the finger's entry, adding one if it is new. The reference points into fingers_, so it
// dies with the next insertion or erasure there.
SdlInput::HeldFinger& SdlInput::finger_for(SDL_FingerID sdl_id) {
    for (HeldFinger& finger : fingers_)
        if (finger.sdl_id == sdl_id) return finger;
    // SDL's finger ids can be any 64-bit value; the game gets the smallest free number, as
    // a phone numbers its fingers.
    int id = 0;
    // With numbers 0 and 2 held, 0 is taken and 1 is free, so the new finger gets 1. Held fingers
    // are never renumbered.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const HeldFinger& f) { return f.id == id; }))
        ++id;
    fingers_.push_back({sdl_id, id, {}});
    return fingers_.back();
}

void SdlInput::handle_finger(const SDL_TouchFingerEvent& event, Vec2 pixel_size, Input& input) {
    // SDL gives finger positions as fractions of the window with y pointing down: y = 0.25 on a
    // 720 pixel high output becomes 540 from the bottom.
    const Vec2 position{event.x * pixel_size.x, (1.0f - event.y) * pixel_size.y};
    // Must be worked out before finger_for(), which would add the unknown finger and make every
    // move look known.
    const bool known = std::any_of(fingers_.begin(), fingers_.end(),
                                   [&](const HeldFinger& f) { return f.sdl_id == event.fingerId; });
    RawInputEvent raw;
    raw.position = position;
    if (event.type == SDL_FINGERDOWN) {
        raw.kind = RawInputEvent::Kind::touch_down;
    } else if (!known) {
        return;  // a move or lift whose press went to someone else (before the game started)
    } else {
        raw.kind = event.type == SDL_FINGERUP ? RawInputEvent::Kind::touch_up
                                              : RawInputEvent::Kind::touch_move;
    }
    HeldFinger& finger = finger_for(event.fingerId);
    finger.position = position;
    raw.id = finger.id;
    input.queue(raw);
    // The entry goes only after the lift is queued, because `finger` refers to it. From here its
    // number is free for the next press.
    if (event.type == SDL_FINGERUP) {
        const SDL_FingerID lifted = event.fingerId;
        std::erase_if(fingers_, [lifted](const HeldFinger& f) { return f.sdl_id == lifted; });
    }
}

// The cancel carries the last position seen. Once the list is empty, a late move or lift of these
// fingers is unknown to handle_finger() and is dropped, so no touch_up follows a touch_cancel.
void SdlInput::cancel_fingers(Input& input) {
    for (const HeldFinger& finger : fingers_) {
        RawInputEvent raw;
        raw.kind = RawInputEvent::Kind::touch_cancel;
        raw.id = finger.id;
        raw.position = finger.position;
        input.queue(raw);
    }
    fingers_.clear();
}

void SdlInput::handle(const SDL_Event& event, Vec2 pixel_size, Vec2 window_size, Input& input) {
    // A window size of zero falls back to a scale of 1 instead of dividing by zero. With a 640x360
    // window and 1280x720 pixels both scales are 2, so the mouse at (10, 100) becomes (20, 520).
    const float scale_x = window_size.x > 0 ? pixel_size.x / window_size.x : 1.0f;
    const float scale_y = window_size.y > 0 ? pixel_size.y / window_size.y : 1.0f;
    auto mouse_pixel = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * scale_x,
                    pixel_size.y - static_cast<float>(y) * scale_y};
    };
    RawInputEvent raw;
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handle_finger(event.tfinger, pixel_size, input);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes up from touches are skipped, since the same touch is
            // already handled as a finger.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            raw.kind = event.type == SDL_MOUSEBUTTONDOWN ? RawInputEvent::Kind::mouse_down
                                                         : RawInputEvent::Kind::mouse_up;
            raw.position = mouse_pixel(event.button.x, event.button.y);
            input.queue(raw);
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            raw.kind = RawInputEvent::Kind::mouse_move;
            raw.position = mouse_pixel(event.motion.x, event.motion.y);
            input.queue(raw);
            return;
        case SDL_KEYDOWN:
            // Holding a key down therefore queues one key_down, not a stream of them. Releases
            // queue nothing.
            if (event.key.repeat != 0) return;
            raw.kind = RawInputEvent::Kind::key_down;
            raw.key = key_of(event.key.keysym.sym);
            if (raw.key != Key::none) input.queue(raw);
            return;
        default:
            return;
    }
}

}  // namespace engine
