#pragma once
// Fills the scene's department list (the "Content" of its list board) with the trip's other
// departments at the start of a department whose own controller does not (the cake shop).
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/world.h"

class DepartmentListFill : public engine::Component {
    ENGINE_CLASS(DepartmentListFill)

  public:
    std::string LevelName;

    void start() override;

    // The same fill, for controllers that do it themselves.
    static void fill(engine::World& world, std::string_view level_name);
};
