#pragma once
// The hint button and its panel (the dish's recipe). The panel is in for a few seconds at
// the start and on a press; while nobody touches the screen and the panel is out, the button
// shakes every few seconds to be noticed.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

class DectAterTimer : public engine::Component {
    ENGINE_CLASS(DectAterTimer)

  public:
    float timerToHideHint = 5;
    float timerToWaitForShaking = 3;
    engine::Ref<engine::Animator> theThingToAnimate;

    void start() override;
    void update() override;

    void TurnItOffAfterASec();
    void LevelCompleted();
    void WhichToAnimate(int x);

  private:
    engine::Routine auto_hide();
    engine::Routine shake_later();
    void set_panel_in(bool in);

    engine::Ref<engine::Animator> _animator;
    bool _pressed = false;
    bool _enumThing = false;
    // After the dish is finished the panel stays out for good and the button is still.
    bool completed_ = false;
    int in_parameter_ = -1;
};
