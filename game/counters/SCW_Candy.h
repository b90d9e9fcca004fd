#pragma once
// The candy shop's counter: at its limit it shows `obj` (the way back) and puts the candy
// into the cart.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/counters/DepartmentItemCounter.h"

class SCW_Candy : public CountedPerClass<SCW_Candy> {
    ENGINE_CLASS(SCW_Candy)

  public:
    std::string LevelName = "Candy cabin";  // set in the scene
    const engine::Sprite* sprCandy = nullptr;
    engine::Ref<engine::AudioSource> aud_pack;  // of the object "aud_pack", taken at start

    void start() override;
    void fn_passToCart(const engine::Sprite* spr, float size, const engine::AudioClip* aud);

  protected:
    float leave_wait() const override { return 1.5f; }
    void closing_steps() override;
};
