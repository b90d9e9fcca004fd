#pragma once
// The cream on the sponge.
#include "game/cake/CakeLayerPicture.h"

class SelectTheCakeCream : public CakeLayerPicture {
    ENGINE_CLASS(SelectTheCakeCream)

  protected:
    const char* folder() const override { return "art/cake/cream"; }
};
