#pragma once
// The ingredient shelf: it slides in, shows the next group of choices and hides the one
// before it, step by step.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class ChangeItems : public engine::Component {
    ENGINE_CLASS(ChangeItems)

  public:
    int i = 0;
    std::vector<engine::Ref<engine::Object>> gameObj;
    engine::Ref<engine::Animator> anim;

    void start() override;

    void _PlayAnimationForSet1();
    void _PlayAnimationForSet2();
    void SetGameObjActive();
    // Hides the group shown before the latest one.
    void DisablePrev();
};
