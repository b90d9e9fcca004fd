#pragma once
// Hides its object as soon as it first becomes active (a stand-in the scene keeps for later).
#include "engine/core/component.h"

class conetable : public engine::Component {
    ENGINE_CLASS(conetable)

  public:
    void start() override;
};
