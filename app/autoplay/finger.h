#pragma once
// The player's one finger: a tap or a drag laid out over frames and queued as screen events
// on the input path the backends use, so the game sees exactly what a child's finger makes.
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {
class World;
}

class Finger {
  public:
    // Far from the ids real touch screens hand out, so the player can tell its own events
    // from a real finger's.
    static constexpr int touch_id = 977;

    // Pressed on one frame, lifted on the next.
    void tap(engine::Vec2 at);
    // Pressed on `from`, moved over `moves` frames along the line, lifted on `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves);
    // Queues this frame's event, if a gesture is under way.
    void feed(engine::World& world);
    // Lifts a pressed finger at once (a real touch took over).
    void lift(engine::World& world);

    bool busy() const { return next_ < planned_.size(); }
    bool pressed() const { return pressed_; }
    bool has_touched() const { return touched_; }
    engine::Vec2 position() const { return position_; }

  private:
    std::vector<engine::RawInputEvent> planned_;
    std::size_t next_ = 0;
    bool pressed_ = false;
    bool touched_ = false;
    engine::Vec2 position_;
};
