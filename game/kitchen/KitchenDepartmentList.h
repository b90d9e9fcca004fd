#pragma once
// The kitchen's department list: at start its rows show the trip's other departments, with
// their check marks. The kitchen has no rows of its own (its dish is chosen on the counter).
#include <string>

#include "engine/core/component.h"

class KitchenDepartmentList : public engine::Component {
    ENGINE_CLASS(KitchenDepartmentList)

  public:
    std::string LevelName = "food_cabin";

    void start() override;
};
