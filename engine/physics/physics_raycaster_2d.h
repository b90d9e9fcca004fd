#pragma once
// Turns taps into clicks on world objects: put it on a camera. A press that begins off the
// interface remembers the collider under it; a release over the same object taps it (see
// TapTrigger). Nothing happens while it is disabled or the pointer is over the interface.
#include "engine/core/component.h"

namespace engine {

class Camera;

// Scene fields: "enabled".
class PhysicsRaycaster2D : public Component {
    ENGINE_CLASS(PhysicsRaycaster2D)

  public:
    // The camera it reads screen points through: its own object's, else the main camera.
    Camera* camera() const;

    void attached() override;
    void on_disable() override;
};

}  // namespace engine
