#pragma once
// Holds the choice of one cake step: the choice buttons set it, and the layer pictures under
// it read it when they first show.
#include "engine/core/component.h"

class SetCake : public engine::Component {
    ENGINE_CLASS(SetCake)

  public:
    int _val = 0;

    void _SetComponentVal(int compVal);
    int _GetComponentVal() const { return _val; }
    // A button has chosen for this step during the visit.
    bool chosen() const { return chosen_; }

  private:
    bool chosen_ = false;
};
