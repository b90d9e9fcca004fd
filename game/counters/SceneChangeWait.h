#pragma once
// The make-up department's counter: at its limit it shows `obj` (the closing scene with the
// way back) and puts the make-up good into the cart.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/counters/DepartmentItemCounter.h"

class SceneChangeWait : public CountedPerClass<SceneChangeWait> {
    ENGINE_CLASS(SceneChangeWait)

  public:
    std::string LevelName = "COSMETICS_cabin-01";  // set in the scene
    const engine::Sprite* sprBevco = nullptr;      // the picture given to the cart
    engine::Ref<engine::AudioSource> aud;          // its clip is the cart's sound

    void fn_passToCart(const engine::Sprite* spr, float size, const engine::AudioClip* aud);

  protected:
    float leave_wait() const override { return 1.5f; }
    void closing_steps() override;
};
