#pragma once
// Opens the free spin-again offer for the trip: "spinad" = 0. Sits in the checkout, which
// every trip passes once, and never in the wheel scene that the offer reloads.
#include "engine/core/component.h"

class SpinAd : public engine::Component {
    ENGINE_CLASS(SpinAd)

  public:
    void start() override;
};
