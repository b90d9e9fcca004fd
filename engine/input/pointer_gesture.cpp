#include "engine/input/pointer_gesture.h"

#include "engine/input/input.h"

namespace engine {

void PointerGesture::update(const std::vector<Touch>& touches) {
    went_down_ = went_up_ = cancelled_ = false;
    if (touches.empty()) {
        held_ = false;
        id_ = -1;
        return;
    }
    const Touch& t = touches.front();
    // A new first pointer starts a gesture of its own; whatever the old one was doing is
    // dropped without a release, so it can never click.
    if (!held_ || t.id != id_) {
        went_down_ = true;
        id_ = t.id;
        // One that has been down for a while is pressed where it is now, so its old travel
        // is not taken for a drag.
        press_position_ = t.began_this_frame ? t.press_position : t.position;
    }
    position_ = t.position;
    delta_ = went_down_ ? t.position - press_position_ : t.delta;
    bool ending = t.phase == TouchPhase::ended || t.phase == TouchPhase::cancelled;
    went_up_ = ending;
    cancelled_ = t.phase == TouchPhase::cancelled;
    held_ = !ending;
}

}  // namespace engine
