#pragma once
// Hides its own object a few seconds after it first shows: a hint, a flash or a banner that
// goes away by itself.
#include "engine/core/component.h"

class TurnThisObjectOnOffTimed : public engine::Component {
    ENGINE_CLASS(TurnThisObjectOnOffTimed)

  public:
    float timer = 4;

    void start() override;

  private:
    engine::Routine hide_later();
};
