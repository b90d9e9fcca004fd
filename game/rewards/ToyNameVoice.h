#pragma once
// Says the name of the toy just won ("Teddy bear!") as it flies into the chart: the stored
// "gift" names its picture, the toy table its voice. Nothing on a visit without a gift.
#include "engine/core/component.h"

class ToyNameVoice : public engine::Component {
    ENGINE_CLASS(ToyNameVoice)

  public:
    float delay = 1.5f;  // seconds after the scene opens: as the gift starts its flight

    void start() override;

  private:
    engine::Routine enum_say();
};
