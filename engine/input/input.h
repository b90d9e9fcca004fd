#pragma once
// Touch, mouse and key state for one frame. Backends feed raw events; behaviours read the
// per-frame view. Screen positions are pixels with the origin at the bottom left.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/pointer_gesture.h"

namespace engine {

enum class TouchPhase : std::uint8_t { began, moved, stationary, ended, cancelled };

struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;  // movement since the last frame, in pixels
    TouchPhase phase = TouchPhase::began;
    Vec2 press_position;            // where it went down
    bool began_this_frame = false;  // also when it ended in the same frame (phase ended)
};

enum class Key : std::uint8_t {
    none,
    w,
    a,
    s,
    d,
    left,
    right,
    up,
    down,
    space,
    enter,
    escape,
    back
};

struct RawInputEvent {
    enum class Kind : std::uint8_t {
        touch_down,
        touch_move,
        touch_up,
        touch_cancel,
        mouse_down,
        mouse_move,
        mouse_up,
        key_down
    };
    Kind kind = Kind::touch_down;
    int id = 0;  // finger id for touches
    Vec2 position;
    Key key = Key::none;
};

class Input {
  public:
    // Number of touches this frame; on desktop the held mouse counts as the first touch.
    int touch_count() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }

    Vec2 mouse_position() const { return mouse_position_; }
    bool mouse_went_down() const { return mouse_went_down_; }
    bool mouse_held() const { return mouse_held_; }
    bool mouse_went_up() const { return mouse_went_up_; }
    bool key_went_down(Key key) const;

    // True when the pointer (first touch, else the mouse) lies over an interface element
    // that catches the pointer. The interface answers through the hook below.
    bool pointer_over_ui() const;
    // The pointer position this frame: the first touch if any, otherwise the mouse.
    Vec2 pointer_position() const;
    void set_pointer_over_ui_test(std::function<bool(Vec2)> test) { over_ui_ = std::move(test); }
    // Whether any screen point lies over an interface element that catches the pointer.
    bool is_over_ui(Vec2 screen) const { return over_ui_ && over_ui_(screen); }

    // Screen pixels to world units through the main camera; the point unchanged while the
    // world has no camera. The drawing model installs the mapping.
    Vec2 screen_to_world(Vec2 screen) const { return to_world_ ? to_world_(screen) : screen; }
    void set_screen_to_world(std::function<Vec2(Vec2)> mapping) { to_world_ = std::move(mapping); }

    // The first touch from its press to its release: what taps, clicks and drags read.
    const PointerGesture& gesture() const { return gesture_; }

    // When set (desktop), the left mouse button acts as the first touch.
    void set_mouse_as_touch(bool on) { mouse_as_touch_ = on; }

    // Backends: queue raw events as they arrive, then call begin_frame once at the start of
    // every frame to turn them into this frame's state.
    void queue(const RawInputEvent& event) { pending_.push_back(event); }
    void begin_frame();
    // The raw events that made this frame's state, in arrival order.
    const std::vector<RawInputEvent>& frame_events() const { return frame_events_; }

  private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 last_position;
        Vec2 press_position;
        bool down_this_frame;
        bool up_this_frame;
        bool cancelled;
        bool moved_this_frame;
    };
    void apply(const RawInputEvent& event);

    std::vector<RawInputEvent> pending_;
    std::vector<RawInputEvent> frame_events_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<Key> keys_down_;
    PointerGesture gesture_;
    Vec2 mouse_position_;
    Vec2 mouse_last_position_;
    Vec2 mouse_press_position_;
    bool mouse_went_down_ = false;
    bool mouse_held_ = false;
    bool mouse_went_up_ = false;
    bool mouse_as_touch_ = true;
    bool real_touch_seen_ = false;
    std::function<bool(Vec2)> over_ui_;
    std::function<Vec2(Vec2)> to_world_;
};

}  // namespace engine
