#pragma once
// A department's way out as scene content: when its object shows (the closing a counter
// switches on), it waits a moment for the party and then leaves for the floor through the
// exit loader. For departments whose end is an object shown, not a call in their own code.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

class LeaveForFloor : public engine::Component {
    ENGINE_CLASS(LeaveForFloor)

  public:
    std::string LevelName;  // the department's level name, set in the scene
    engine::Ref<engine::Object> loaderObject;
    float wait = 4;  // seconds of party before the loader shows

    void start() override;

  private:
    engine::Routine leave_later();
};
