#pragma once
// A second after it shows, sends its object to its place at the end of the visit.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

class IceCream_EndingAnSeq : public engine::Component {
    ENGINE_CLASS(IceCream_EndingAnSeq)

  public:
    engine::Ref<engine::Animator> anime;

    void start() override;

  private:
    engine::Routine move_later();
};
