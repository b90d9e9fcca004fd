#pragma once
// Sets one named bool of an animator from a button or an animation event, to pick which path
// of a sequence plays.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

class AnimatorSeqBoolController : public engine::Component {
    ENGINE_CLASS(AnimatorSeqBoolController)

  public:
    std::string PathToActivate;
    engine::Ref<engine::Animator> animator;

    void SetOnlyOnePathActive(bool state);
};
