#pragma once
// The pulse hint on an object's scale; a first-time player also sees a hand beside it.
#include "engine/core/object.h"
#include "game/common/PulseHint.h"

class ScaleAfterSomeSec : public PulseHint {
    ENGINE_CLASS(ScaleAfterSomeSec)

  public:
    engine::Ref<engine::Object> Hand_rep;
    float initWaitTime = 3;
    float afterInitWaitTime = 13;

    void start() override;
    // Shows the hand a second later, unless a trip has been started on this device.
    void Hant_Hints();

  protected:
    engine::Vec3 pulsed() const override { return object().transform.scale; }
    void set_pulsed(engine::Vec3 value) override { object().transform.scale = value; }
    float first_rest() const override { return initWaitTime; }
    float later_rest() const override { return afterInitWaitTime; }

  private:
    engine::Routine HandHintss();
};
