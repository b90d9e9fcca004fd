#pragma once
// The topping on the cream.
#include "game/cake/CakeLayerPicture.h"

class SelectTheCakeTopping : public CakeLayerPicture {
    ENGINE_CLASS(SelectTheCakeTopping)

  protected:
    const char* folder() const override { return "art/cake/topping"; }
};
