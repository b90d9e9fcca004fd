#pragma once
// The topping: its choice and the flavour's; `OvO` 1 picks twelve entries earlier, any other
// value but 0 leaves the picture as it is.
#include "game/icecream/IceStepPicture.h"

class IceTop : public IceStepPicture {
    ENGINE_CLASS(IceTop)

  public:
    int OvO = 0;

  protected:
    std::optional<int> sprite_index(const SetAndReturnItem& c) override;
};
