#pragma once
// A view the child drags sideways by finger or mouse, kept inside an x range, with the
// figure's animator told which way it goes.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

class MainLevel_PlayerHome : public engine::Component {
    ENGINE_CLASS(MainLevel_PlayerHome)

  public:
    float speed = 0.01f;  // world units per pixel of finger movement
    float xBoundaryLowerLimit = 0;
    float xBoundaryUpperLimit = 0;
    engine::Ref<engine::Animator> Char;
    engine::Vec3 lastPosition;

    void start() override;
    void update() override;
    void ButtonLeft();
    void ButtonRight();

  private:
    void clamp_place();
    void tell_direction(float movement);
    // Of `Char`, resolved at start.
    int direction_ = -1;
    int touch_moved_ = -1;
};
