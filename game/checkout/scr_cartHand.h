#pragma once
// The hand hint that points at the cart ("cartHand") until the first tap: it blinks, shown
// for 3 seconds and hidden for 15; without "exp" it stays up over the dark overlay.
#include "engine/core/component.h"

class scr_cartHand : public engine::Component {
    ENGINE_CLASS(scr_cartHand)

  public:
    static constexpr float shown_for = 3;
    static constexpr float hidden_for = 15;

    void start() override;

  private:
    engine::Routine enum_blink();
};
