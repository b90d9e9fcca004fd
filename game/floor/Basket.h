#pragma once
// A hook for the cart choice's animation events: the ice-cream shortcut.
#include "engine/core/component.h"

class Basket : public engine::Component {
    ENGINE_CLASS(Basket)

  public:
    void Play_iceCream();
};
