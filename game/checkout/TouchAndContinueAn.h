#pragma once
// The card terminal's tap-to-continue: each accepted tap plays the terminal's next state:
// the card's tap plays "3"; the green button's tap shows "PAID" and plays "1" (the receipt),
// since the pad has shown the button with its own "2". Taps within 1.4 s of an accepted one
// are ignored.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

class TouchAndContinueAn : public engine::Component {
    ENGINE_CLASS(TouchAndContinueAn)

  public:
    engine::Ref<engine::Animator> An;
    engine::Ref<engine::Object> Hand1;
    bool _lockthis = false;
    int i = 0;
    int c = 3;

    static constexpr float lock_time = 1.4f;
    static constexpr float play_delay = 0.3f;

    void PlayAnimation();

  private:
    engine::Routine WaitToReleaseLock();
    engine::Routine PlayInOne();
};
