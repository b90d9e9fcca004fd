#pragma once
// An animation event's way to raise the machine's ready flag.
#include "engine/core/component.h"

class AnimatorToDoAction : public engine::Component {
    ENGINE_CLASS(AnimatorToDoAction)

  public:
    void SetReadyPress();
};
