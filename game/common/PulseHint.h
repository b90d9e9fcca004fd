#pragma once
// The pulse every hint shares: rest, then a burst (a sound, swelling to 5 % above the
// starting size and shrinking to 5 % below it, a few times), then an ease back and a longer
// rest. What is pulsed (a scale, an interface rectangle's size) and the rests are the
// subclasses' own.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class PulseHint : public engine::Component {
    ENGINE_CLASS(PulseHint)

  public:
    float speed = 5;
    float threshold = 0.2f;
    int counterLimit = 2;
    bool coreEnabled = true;
    std::vector<const engine::AudioClip*> audioClip;
    engine::Ref<engine::AudioSource> audioSource;

    void start() override;
    void update() override;

    // Switched off, the object keeps its size; rests still run out. Switched back on, the
    // hint pulses again with the sound it started with.
    void ControlTheScaleCore(bool coreState);
    void ControlTheScaleActiveCore(bool activeState);

    bool resting() const { return !_activate; }
    int peaks() const { return _counter; }

  protected:
    // The pulsed value: x, y and (for a scale) z.
    virtual engine::Vec3 pulsed() const = 0;
    virtual void set_pulsed(engine::Vec3 value) = 0;
    // Change per second of each pulsed axis while swelling or shrinking.
    virtual float pulse_rate() const { return speed * 0.1f; }
    virtual float first_rest() const = 0;
    virtual float later_rest() const = 0;
    // `counterLimit` after a burst: later bursts are shorter.
    virtual int limit_after_burst() const { return 1; }

    // Steps 2 to 6 of a frame: burst end, or one step of swelling or shrinking.
    void pulse_step();
    void PlayClip();

    float scaleUpLimiter = 1.05f;
    float scaleDownLimiter = 0.95f;
    float _waitTime = 0;
    float initXs = 0;
    float initYs = 0;
    bool _activate = false;
    bool swap = true;
    int _counter = 0;
    // The source the hint started with, kept aside so that switching the hint back on
    // gives it its sound again.
    engine::Ref<engine::AudioSource> _axe;

  private:
    void ResetScale();
    engine::Routine WaitForAMoment();
    engine::Routine ScaleObject();
    // The z the ease back returns to: the starting one, so a hint never flattens its object.
    float initZs_ = 1;
};
