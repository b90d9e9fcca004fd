#pragma once
// The kitchen's department list: at start its rows show the trip's other departments, with
// their check marks. The kitchen has no rows of its own (its dish is chosen on the counter).
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

class KitchenDepartmentList : public engine::Component {
    ENGINE_CLASS(KitchenDepartmentList)

  public:
    std::string LevelName = "food_cabin";
    // The list's rows ("Content" of the department list); none: this object's own.
    engine::Ref<engine::Object> Content;

    void start() override;
};
