#pragma once
// What a tap on an object's collider does: the camera's PhysicsRaycaster2D calls the
// bindings of the nearest active, enabled TapTrigger on the tapped object or its parents.
#include <vector>

#include "engine/core/binding.h"
#include "engine/core/component.h"

namespace engine {

// Scene fields: "on_tap": a list of operation bindings (see content/README.md), "enabled".
class TapTrigger : public Component {
    ENGINE_CLASS(TapTrigger)

  public:
    std::vector<OperationBinding> on_tap;

    // Calls every binding in order; a broken binding logs and the rest still run.
    void tap();
};

}  // namespace engine
