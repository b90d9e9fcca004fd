#pragma once
// On the top bread: its landing animation's closing event ends the sandwich's last step.
#include "engine/core/component.h"
#include "game/kitchen/SandwichController.h"

class CallAController : public engine::Component {
    ENGINE_CLASS(CallAController)

  public:
    engine::Ref<SandwichController> sW;

    void GetNextState_FrSand();
};
