#pragma once
// The market's list: one kind from 1 to 4 and one from 5 to 8, drawn as the scene is made.
// A kind bought twice reads 90 from then on, which matches no vegetable.
#include "engine/core/component.h"
#include "game/market/SwitchObjectActive.h"

class SpawnVegList : public engine::Component {
    ENGINE_CLASS(SpawnVegList)

  public:
    static constexpr int collected = 90;
    static int item1, item2;

    engine::Ref<SwitchObjectActive> noD;
    // Seconds after the start at which the listed kinds' stands begin to pulse.
    float armDelay = 1;

    void awake() override;
    void start() override;

    bool IsItOnList(int tag) const { return tag == item1 || tag == item2; }
    int it1() const { return item1; }
    int it2() const { return item2; }
    void IsItCollected(int tag);

  private:
    engine::Routine arm_stands();
};
