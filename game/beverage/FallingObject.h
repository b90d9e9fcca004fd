#pragma once
// A tapped bottle falls a moment later: its own animation starts and the berry's transition
// runs.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

class FallingObject : public engine::Component {
    ENGINE_CLASS(FallingObject)

  public:
    engine::Ref<engine::Animator> BlueBerry;

    void Bottile_Click();

  private:
    engine::Routine fall_later();
};
