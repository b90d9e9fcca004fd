#pragma once
// A rating button: the store's rating page, only through the parental gate.
#include "engine/core/component.h"

class RateGame : public engine::Component {
    ENGINE_CLASS(RateGame)

  public:
    void PressedRateButton();
};
