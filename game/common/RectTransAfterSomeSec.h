#pragma once
// The pulse hint on an interface rectangle's width and height (an option button).
#include "engine/ui/ui_rect.h"
#include "game/common/PulseHint.h"

class RectTransAfterSomeSec : public PulseHint {
    ENGINE_CLASS(RectTransAfterSomeSec)

  public:
    RectTransAfterSomeSec() { speed = 400; }

    void awake() override;

  protected:
    engine::Vec3 pulsed() const override;
    void set_pulsed(engine::Vec3 value) override;
    // Sizes are in layout units, so the pulse is quicker than a scale's.
    float pulse_rate() const override { return (speed + 50) * 0.1f; }
    float first_rest() const override { return 5; }
    float later_rest() const override { return 20; }

  private:
    engine::Ref<engine::UiRect> _rectTransform;
};
