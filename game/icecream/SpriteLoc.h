#pragma once
// Names an ice-cream sprite folder by its own name, for the scene's folder switches.
#include <string>

#include "engine/core/component.h"

class SpriteLoc : public engine::Component {
    ENGINE_CLASS(SpriteLoc)

  public:
    std::string spriteParentPath;

    // "art/icecream/<spriteParentPath>/".
    std::string spriteLoc() const { return "art/icecream/" + spriteParentPath + "/"; }
};
