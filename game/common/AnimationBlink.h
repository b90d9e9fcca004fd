#pragma once
// Replays one animator state at random pauses of 0 to 5 seconds: eyes that blink, a sign
// that twinkles.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

class AnimationBlink : public engine::Component {
    ENGINE_CLASS(AnimationBlink)

  public:
    engine::Ref<engine::Animator> anim;
    std::string Anim_Name;
    bool playAnim = true;

    void update() override;

  private:
    engine::Routine blink();
};
