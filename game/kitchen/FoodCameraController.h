#pragma once
// The kitchen camera's completion animation calls these: the light, the second phase, the
// steam over the dish and the pack around it.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

class FoodCameraController : public engine::Component {
    ENGINE_CLASS(FoodCameraController)

  public:
    engine::Ref<engine::Animator> lightAction;
    engine::Ref<engine::Object> foodSteam;
    engine::Ref<engine::Object> foodPack;

    void start() override;

    void OverOn();
    void Food_Steam();
    void Food_Pack();

  private:
    engine::Routine phase_two_later();
    engine::Ref<engine::Animator> _animator;
};
