#pragma once
// The one pointer that taps, clicks and drags: the first touch (on desktop the held mouse),
// followed from its press to its release. Input updates it once a frame; the interface and
// the world's raycaster both read it, so they agree on every press and release, including a
// press and a release that arrive within one frame (a quick tap on a fast phone, or a touch
// screen that batches its events).
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Touch;

class PointerGesture {
  public:
    // Pressed this frame, at press_position(). A finger that becomes the first touch while
    // already down (the first one lifted) counts as a press where it is now.
    bool went_down() const { return went_down_; }
    // Released this frame, at position(); in the same frame as went_down for a quick tap.
    bool went_up() const { return went_up_; }
    // The release was a cancel (the system took the touch away): no tap, no click.
    bool cancelled() const { return cancelled_; }
    // Down after this frame's events.
    bool held() const { return held_; }
    // Pressed, held or released this frame.
    bool in_progress() const { return went_down_ || went_up_ || held_; }

    int pointer_id() const { return id_; }
    Vec2 press_position() const { return press_position_; }
    Vec2 position() const { return position_; }
    Vec2 delta() const { return delta_; }  // movement this frame, in pixels

    // Input calls this with the frame's touches, first touch first.
    void update(const std::vector<Touch>& touches);

  private:
    bool went_down_ = false;
    bool went_up_ = false;
    bool cancelled_ = false;
    bool held_ = false;
    int id_ = -1;
    Vec2 press_position_;
    Vec2 position_;
    Vec2 delta_;
};

}  // namespace engine
