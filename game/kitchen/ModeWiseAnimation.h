#pragma once
// The kitchen's completion stage: when it first shows, it plays the finished dish's state,
// puts the dish into the cart and marks the kitchen finished; the scene's animation events
// then call the party and the way out.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

class IngredientsActivate;

class ModeWiseAnimation : public engine::Component {
    ENGINE_CLASS(ModeWiseAnimation)

  public:
    engine::Ref<IngredientsActivate> IA;
    int _mode = 0;
    std::string _anMode;
    // The finished dishes: sandwich, hot dog, pizza.
    std::array<engine::Ref<engine::Object>, 3> sp;
    const engine::AudioClip* box1 = nullptr;
    const engine::AudioClip* box2 = nullptr;
    const engine::AudioClip* box3 = nullptr;
    engine::Ref<engine::Animator> starfx1, starfx2;
    engine::Ref<engine::AudioSource> audioSourceChar, audioSourceParty;
    std::vector<const engine::AudioClip*> charComplimentVoice;
    const engine::AudioClip* partyEff = nullptr;
    const engine::AudioClip* partyVoice = nullptr;
    engine::Ref<engine::Object> partyPop;
    engine::Ref<engine::Object> turnThisOnToGoBack;

    void start() override;

    void fn_passToCart(const engine::Sprite* spr, float size, const engine::AudioClip* aud);
    void PlayStarFx1();
    void PlayStarFx2();
    void StartExitStage();
    void _PlayComplimentVoice();
    void _TurnPartyEffOn();

  private:
    engine::Routine exit_stage();
    engine::Ref<engine::Animator> _an;
};
