#pragma once
// Slides its object in from the bottom left to the object "BasePos", at `speed` units a second.
#include "engine/core/component.h"
#include "engine/core/object.h"

class MovingItem : public engine::Component {
    ENGINE_CLASS(MovingItem)

  public:
    float speed = 5;

    void awake() override;
    void start() override;
    void fixed_update() override;

  private:
    engine::Ref<engine::Object> base_pos_;
};
