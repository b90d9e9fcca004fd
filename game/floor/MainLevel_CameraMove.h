#pragma once
// Pans a camera right while the W key is struck or the mouse rests at the screen's top
// edge, inside a fixed x range.
#include "engine/core/component.h"

class MainLevel_CameraMove : public engine::Component {
    ENGINE_CLASS(MainLevel_CameraMove)

  public:
    float panSpeed = 20;
    engine::Vec2 panLimit;
    float panBoarderThickness = 10;

    void update() override;
};
