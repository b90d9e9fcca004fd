#pragma once
// Horizontal drags anywhere off the interface walk the cart one stop, as if the finger
// pulled the floor: dragging right walks left.
#include "engine/core/component.h"

class scr_char_movement;

class Camera_Touch : public engine::Component {
    ENGINE_CLASS(Camera_Touch)

  public:
    engine::Ref<scr_char_movement> scr_btn;
    static constexpr float drag_pixels = 5;  // a frame's movement must be more than this

    void start() override;
    void update() override;
};
