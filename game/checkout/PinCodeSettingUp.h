#pragma once
// The PIN pad: lights one of its keys at a time, four in all, then plays "2"; and the
// closing handlers of the payment (thanks, the shiver, the last button and the way on).
// Every key on the pad tells the pad of its presses; the pad fills one box of its display
// per press and keeps its hand hint on the key it lit.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

class PinCodeSettingUp : public engine::Component {
    ENGINE_CLASS(PinCodeSettingUp)

  public:
    std::vector<engine::Ref<engine::Object>> pinNumber;
    engine::Ref<engine::Animator> _selfAn;
    static int _counter;
    engine::Ref<engine::Object> Hand1;
    // The display's boxes, left to right; a press fills the next one (its "dot" shows).
    std::vector<engine::Ref<engine::Object>> pinBoxes;
    // Where the hand's fingertip sits from the lit key's centre, in world units.
    engine::Vec2 handFromKey{0.0f, -0.55f};

    static constexpr int pin_length = 4;
    static constexpr int drawn_keys = 9;  // only the first nine keys are ever asked for
    static constexpr float complete_delay = 0.4f;
    static constexpr float leave_delay = 3;

    void awake() override;
    void start() override;

    void EnterTheNextPin();
    void GetNextPinNumber();
    void fn_thankYou();
    void fn_shiver();
    void btn_cupen();
    void ActivateHandAn1();
    void ActivateHandAn2();

    // Boxes filled so far on the display.
    int filled_boxes() const { return filled_; }

  private:
    engine::Routine WaitASec();
    engine::Routine WaitAndLeave();
    void activate_hand(const char* state);
    void key_accepted();
    void fill_box(int index, bool filled);
    void point_hand_at(const engine::Object& key);
    int filled_ = 0;
};
