#pragma once
// The intro's timer: plays the splash animation and moves on to the next scene after four
// seconds, waiting another four each time it finds the splash animation switched off.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

class ChangeSceneAutomaticallyTimer : public engine::Component {
    ENGINE_CLASS(ChangeSceneAutomaticallyTimer)

  public:
    std::string sceneName;
    engine::Ref<engine::Object> ImageAnimator;

    void start() override;

  private:
    engine::Animator* splash_animator() const;
    engine::Routine enum_timer();
};
