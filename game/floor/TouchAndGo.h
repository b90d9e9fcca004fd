#pragma once
// Sends a physics body sideways toward where the screen was touched, and stops it once it
// has gone past that point.
#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"

class TouchAndGo : public engine::Component {
    ENGINE_CLASS(TouchAndGo)

  public:
    float moveSpeed = 1;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Touch touch;
    engine::Vec3 touchPosition;
    engine::Vec3 whereToMove;
    bool isMoving = false;
    float previousDistanceToTouchPos = 0;
    float currentDistanceToTouchPos = 0;

    void start() override;
    void update() override;
};
