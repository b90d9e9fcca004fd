#pragma once
// Ends the sparkle of a star effect: an animation event at the end of its twinkle.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

class Starfx_Stop : public engine::Component {
    ENGINE_CLASS(Starfx_Stop)

  public:
    engine::Ref<engine::Animator> Star_Fx;

    void StarFx_Flse();
};
