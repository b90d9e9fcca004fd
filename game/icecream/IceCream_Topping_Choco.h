#pragma once
// The chocolate topping of the three chocolate flavours (with the second topping); any
// other choice shows nothing new.
#include "game/icecream/IceStepPicture.h"

class IceCream_Topping_Choco : public IceStepPicture {
    ENGINE_CLASS(IceCream_Topping_Choco)

  public:
  protected:
    std::optional<int> sprite_index(const SetAndReturnItem& c) override;
};
