#pragma once
// One toy of the chart: a star for every time it was won, and its cover "D" over a toy never
// won. The toy waiting for its reveal keeps its cover; the reveal takes it off.
#include "engine/core/component.h"

class scr_loadStar : public engine::Component {
    ENGINE_CLASS(scr_loadStar)

  public:
    void start() override;
};
