#pragma once
// The market's kind sounds and display baskets: taking a vegetable says its kind and raises
// that kind's display basket while the others sink.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "game/market/BasketMoving.h"

class PlaySoundndMovVeg : public engine::Component {
    ENGINE_CLASS(PlaySoundndMovVeg)

  public:
    std::vector<const engine::AudioClip*> Ac;
    engine::Ref<engine::AudioSource> As;
    std::vector<engine::Ref<BasketMoving>> Basket;

    void PlayTheSound(int gameObject);
    void playIt();
    void moveThisUpAndOthersDown(int obj);
};
