#pragma once
// Keeps a camera over a figure, inside a fixed stretch of x.
#include "engine/core/component.h"

class FollowCamera : public engine::Component {
    ENGINE_CLASS(FollowCamera)

  public:
    engine::Ref<engine::Object> player;
    static constexpr float min_x = 3;
    static constexpr float max_x = 21;

    void update() override;
};
