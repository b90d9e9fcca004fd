#pragma once
// The beverage aisle's counter: it counts finished drink animations and, at its limit, shows
// `obj` (the way back). The drinks themselves go into the cart elsewhere; their class-wide
// count is this class's `i`.
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/counters/DepartmentItemCounter.h"

class SCW_Beverage : public CountedPerClass<SCW_Beverage> {
    ENGINE_CLASS(SCW_Beverage)

  public:
    const engine::Sprite* sprBevco = nullptr;   // set in the scene; not used here
    engine::Ref<engine::AudioSource> aud_pack;  // of the object "aud_pack", taken at start

    void start() override;

  protected:
    float leave_wait() const override { return 1.5f; }
    void closing_steps() override;
};
