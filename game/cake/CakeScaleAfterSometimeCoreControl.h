#pragma once
// Switches off the pulse hints of the choices under it once the child has chosen.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class CakeScaleAfterSometimeCoreControl : public engine::Component {
    ENGINE_CLASS(CakeScaleAfterSometimeCoreControl)

  public:
    void start() override;
    void TurnOffTheCoreControl();

  private:
    std::vector<engine::Ref<engine::Object>> transforms_;
};
