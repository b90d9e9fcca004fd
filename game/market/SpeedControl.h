#pragma once
// One speed setting that every display basket of the market copies at its start.
#include "engine/core/component.h"

class SpeedControl : public engine::Component {
    ENGINE_CLASS(SpeedControl)

  public:
    float Speed = 10;
    float Multiplier = 1;
};
