#pragma once
// The vegetable stands' pulse hint: the scale pulse with a second gate. While the gate is
// shut the stand stays still, and once it is resting its pending rests are cancelled, so it
// waits for someone to let it go on.
#include "game/common/PulseHint.h"

class ScaleForVeg : public PulseHint {
    ENGINE_CLASS(ScaleForVeg)

  public:
    float initWaitTime = 3;
    float afterInitWaitTime = 13;

    void update() override;

    // Ends the rest now, with the burst's sound.
    void Continue();
    void SecondryBool(bool activeState);

    // The limits are scene-set here.
    using PulseHint::scaleDownLimiter;
    using PulseHint::scaleUpLimiter;

  protected:
    engine::Vec3 pulsed() const override { return object().transform.scale; }
    void set_pulsed(engine::Vec3 value) override { object().transform.scale = value; }
    float first_rest() const override { return initWaitTime; }
    float later_rest() const override { return afterInitWaitTime; }
    int limit_after_burst() const override { return 0; }

  private:
    bool _secondBool = false;
};
