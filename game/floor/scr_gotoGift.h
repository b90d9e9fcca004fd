#pragma once
// The gift door: a visit to the reward collection in the middle of a trip, remembering where
// the cart stood so that the way back finds it there.
#include "engine/core/component.h"

class scr_gotoGift : public engine::Component {
    ENGINE_CLASS(scr_gotoGift)

  public:
    engine::Ref<engine::Object> player;

    void fn_gotoGift();
};
