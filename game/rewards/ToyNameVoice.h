#pragma once
// Says the name of the toy just won ("Teddy bear!") as it flies into the chart: the stored
// "gift" names its picture, the toy table its voice. Nothing on a visit without a gift.
// A won toy of the chart tapped says its name too; a covered one leaves that to its wobble.
#include <string>

#include "engine/core/component.h"

class ToyNameVoice : public engine::Component {
    ENGINE_CLASS(ToyNameVoice)

  public:
    float delay = 1.5f;  // seconds after the scene opens: as the gift starts its flight

    void start() override;
    // The chart's entry named `card` ("T7") was tapped.
    void say_card(std::string card);

  private:
    void say(const std::string& sprite);
    engine::Routine enum_say();
};
