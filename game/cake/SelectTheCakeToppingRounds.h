#pragma once
// The ring of small toppings round the edge: four places after the topping in its folder.
#include "game/cake/CakeLayerPicture.h"

class SelectTheCakeToppingRounds : public CakeLayerPicture {
    ENGINE_CLASS(SelectTheCakeToppingRounds)

  protected:
    const char* folder() const override { return "art/cake/topping"; }
    int offset() const override { return 4; }
};
