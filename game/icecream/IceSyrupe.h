#pragma once
// The syrup over the scoop: its choice and the flavour's; `Mmmmmm` 1 picks from twelve entries
// earlier in the folder.
#include "game/icecream/IceStepPicture.h"

class IceSyrupe : public IceStepPicture {
    ENGINE_CLASS(IceSyrupe)

  public:
    int Mmmmmm = 0;

  protected:
    std::optional<int> sprite_index(const SetAndReturnItem& c) override;

  private:
    int _Valve = 0;
};
