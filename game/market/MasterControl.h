#pragma once
// The market's drag block: while it is set, no vegetable takes a touch. A drop sets it and
// clears it a moment later; both are explicit, so an early release can never leave it
// inverted.
#include "engine/core/component.h"

class MasterControl : public engine::Component {
    ENGINE_CLASS(MasterControl)

  public:
    static bool BlockForMoment;

    void start() override;

    void SetCartBlock() { BlockForMoment = true; }
    void ClearCartBlock() { BlockForMoment = false; }
    bool RetCartBlockState() const { return BlockForMoment; }
};
