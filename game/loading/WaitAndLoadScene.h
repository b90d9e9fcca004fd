#pragma once
// A trigger that changes the scene when the player's body reaches it, after two seconds of
// real time (so a slowed game does not hold the change back).
#include "engine/core/component.h"

class WaitAndLoadScene : public engine::Component {
    ENGINE_CLASS(WaitAndLoadScene)

  public:
    int sceneName = 0;

    void on_trigger_enter(engine::Collider2D& other) override;

  private:
    engine::Routine enum_wait();
};
