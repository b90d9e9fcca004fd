#pragma once
// The base of the ice cream (cone or cup): the earlier choice itself.
#include "game/icecream/IceStepPicture.h"

class IceBase : public IceStepPicture {
    ENGINE_CLASS(IceBase)

  public:
  protected:
    std::optional<int> sprite_index(const SetAndReturnItem& c) override;
};
