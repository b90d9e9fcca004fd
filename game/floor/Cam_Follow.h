#pragma once
// Glides the camera after whichever cart is in play: the first while its object is active,
// the second otherwise.
#include "engine/core/component.h"

class Cam_Follow : public engine::Component {
    ENGINE_CLASS(Cam_Follow)

  public:
    engine::Ref<engine::Object> playerTank1;
    engine::Ref<engine::Object> playerTank2;
    engine::Ref<engine::Object> P1;
    static constexpr float c_speed = 10;

    void start() override;
    void update() override;

  private:
    engine::Object* followed() const;
};
