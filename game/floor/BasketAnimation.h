#pragma once
// Hooks of the cart choice: the two glowing hints around the choice buttons and the voices
// that ask for a cart and cheer the start.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class BasketAnimation : public engine::Component {
    ENGINE_CLASS(BasketAnimation)

  public:
    engine::Ref<engine::Object> Basket_G1;
    engine::Ref<engine::Object> Basket_G2;
    engine::Ref<engine::AudioSource> Help;
    engine::Ref<engine::Animator> Bskt_G1;
    engine::Ref<engine::Animator> Bskt_G2;

    void Basket_Animation();
    void Adio_Help();
    void fn_mng();
};
