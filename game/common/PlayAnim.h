#pragma once
// Holds a reference to an animator for the scene's own events; it does nothing itself.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

class PlayAnim : public engine::Component {
    ENGINE_CLASS(PlayAnim)

  public:
    engine::Ref<engine::Animator> anime;
};
