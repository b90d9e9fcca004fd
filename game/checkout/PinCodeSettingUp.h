#pragma once
// The PIN pad: lights one of its keys at a time, four in all, then plays "2"; and the
// closing handlers of the payment (thanks, the shiver, the last button and the way on).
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

  private:
    engine::Routine WaitASec();
    engine::Routine WaitAndLeave();
    void activate_hand(const char* state);
};
