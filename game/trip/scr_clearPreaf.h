#pragma once
// The trip reset: forgets the trip's cart and gift and removes the trip controller, so that
// the next store floor starts a new trip.
#include "engine/core/component.h"

class scr_clearPreaf : public engine::Component {
    ENGINE_CLASS(scr_clearPreaf)

  public:
    void awake() override;
};
