#pragma once
// The packed cake: when it shows, the box the child chose goes into the cart; a moment later
// the cake's layers and the shelf are put away, and after the party the child goes back to
// the floor.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/cake/CakeLayerPicture.h"

class SelectTheCakePacking : public CakeLayerPicture {
    ENGINE_CLASS(SelectTheCakePacking)

  public:
    engine::Ref<engine::AudioSource> aud_pack;
    std::vector<engine::Ref<engine::Object>> game;
    engine::Ref<engine::Object> obj;
    std::string LevelName;
    // The department's exit loader, and how long after the pack it shows.
    engine::Ref<engine::Object> loaderObject;
    float leaveAfter = 4;

    void start() override;

    void fn_passToCart(const engine::Sprite* spr, float size, const engine::AudioClip* aud);
    void SetEfActive();

  protected:
    const char* folder() const override { return "art/cake/packing"; }

  private:
    engine::Routine put_away_and_leave();
};
