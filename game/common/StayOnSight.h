#pragma once
// Keeps its object within the visible band of heights, from -2 to 4.
#include "engine/core/component.h"

class StayOnSight : public engine::Component {
    ENGINE_CLASS(StayOnSight)

  public:
    void update() override;
};
