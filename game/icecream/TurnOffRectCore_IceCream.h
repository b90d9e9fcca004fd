#pragma once
// Switches off the pulse hints of the option buttons under it once the child has chosen.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_rect.h"

class TurnOffRectCore_IceCream : public engine::Component {
    ENGINE_CLASS(TurnOffRectCore_IceCream)

  public:
    void start() override;
    void TurnOffTheCoreControl();

  private:
    std::vector<engine::Ref<engine::UiRect>> rects_;
};
