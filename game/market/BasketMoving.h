#pragma once
// A display basket of one kind: it rises to its top mark when a vegetable of its kind is
// taken, and sinks back to its bottom mark when another kind is.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/market/SpeedControl.h"

class BasketMoving : public engine::Component {
    ENGINE_CLASS(BasketMoving)

  public:
    engine::Ref<SpeedControl> sp;
    engine::Ref<engine::Object> bottomPos, topPos;
    bool toBottom = false, toTop = false;
    float Speed = 0, Multiplier = 0;

    void start() override;
    void update() override;

    void GoUpOrDown(int i);

  private:
    void step_towards(engine::Object* mark, bool up);
};
