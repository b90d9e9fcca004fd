#pragma once
// The sponge of the cake.
#include "game/cake/CakeLayerPicture.h"

class SelectTheCakeBase : public CakeLayerPicture {
    ENGINE_CLASS(SelectTheCakeBase)

  protected:
    const char* folder() const override { return "art/cake/base"; }
};
