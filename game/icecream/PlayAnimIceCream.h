#pragma once
// Plays a named animation state when its object first shows.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

class PlayAnimIceCream : public engine::Component {
    ENGINE_CLASS(PlayAnimIceCream)

  public:
    engine::Ref<engine::Animator> anime;
    std::string whichToPlay;

    void start() override;
};
