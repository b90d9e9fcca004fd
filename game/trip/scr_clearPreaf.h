#pragma once
// The trip reset: forgets the trip's cart and gift and removes the trip controller, so that
// the next store floor starts a new trip.
#include "engine/core/component.h"

class scr_clearPreaf : public engine::Component {
    ENGINE_CLASS(scr_clearPreaf)

  public:
    // The title's reset keeps a gift that waits for its reveal, so that a game left between
    // the wheel and the toy chart still brings the toy to the chart after a restart.
    bool keepGift = false;

    void awake() override;

    // The reset itself: what a trip reset object does when it is created, and what choosing
    // another child on the title does for the child chosen.
    static void reset_trip(engine::World& world, bool keep_gift);
};
