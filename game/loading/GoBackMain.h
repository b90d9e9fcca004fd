#pragma once
// Shows a loader screen the moment its scene starts and hides what the screen replaces.
#include <vector>

#include "engine/core/component.h"

class GoBackMain : public engine::Component {
    ENGINE_CLASS(GoBackMain)

  public:
    engine::Ref<engine::Object> loaderObj;
    std::vector<engine::Ref<engine::Object>> toDisable;

    void start() override;
};
