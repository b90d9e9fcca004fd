#pragma once
// The scoop: the flavour choice, on the base unless `yesOrno` is 0. From then on the flavour is
// the earlier choice that the syrup and topping follow.
#include "game/icecream/IceStepPicture.h"

class IceFlav : public IceStepPicture {
    ENGINE_CLASS(IceFlav)

  public:
    int yesOrno = 1;

  protected:
    std::optional<int> sprite_index(const SetAndReturnItem& c) override;
    void after_shown(SetAndReturnItem& controller) override;
};
