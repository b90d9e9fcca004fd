#pragma once
// Keeps its object (a camera) between two x limits, at the camera's depth.
#include "engine/core/component.h"

class ObjectStayInsideBoundary : public engine::Component {
    ENGINE_CLASS(ObjectStayInsideBoundary)

  public:
    float xBoundaryLowerLimit = 0;
    float xBoundaryUpperLimit = 0;

    void update() override;
};
