#pragma once
// Walks a cart between the floor's stops (multiples of 6, from 0 to 48), one stop per arrow
// press or drag, facing the way it goes.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

class scr_char_movement : public engine::Component {
    ENGINE_CLASS(scr_char_movement)

  public:
    engine::Ref<engine::Animator> anim;
    int x_pos = -1;  // walk target; -1: standing
    static constexpr float c_speed = 10;
    engine::Ref<engine::Object> Button_R;
    engine::Ref<engine::Object> Button_L;

    void start() override;
    void update() override;

    void btn_left();
    void btn_right();

    // The stops a press would walk to from world x (the arrows act only from x > 0 and
    // x <= 42); -1 where the press does nothing.
    static int left_target(float x);
    static int right_target(float x);

  private:
    int touch_moved_ = -1;
};
