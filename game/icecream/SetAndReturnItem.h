#pragma once
// The ice-cream parlour's controller: the two choices passed from step to step, the sprite
// folder the next step picture and option buttons load, the star and expression sounds, and
// the end of the department (the packed ice cream into the cart, the way back).
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

class SetAndReturnItem : public engine::Component {
    ENGINE_CLASS(SetAndReturnItem)

  public:
    int HL_1 = 0;
    int HL_2 = 0;
    std::string SpritePath;
    std::string LevelName;
    engine::Ref<engine::AudioSource> audioPlay;
    engine::Ref<engine::AudioSource> aud_pack;
    int i = 0;
    std::vector<const engine::Sprite*> _sprites;
    engine::Ref<engine::Object> checkMark;
    std::vector<const engine::AudioClip*> audioClipForStarFx;
    std::vector<const engine::AudioClip*> audioClipForExpression;
    // The way back to the floor: the department's exit loader.
    engine::Ref<engine::Object> gogogo;
    std::vector<engine::Ref<engine::Object>> nogo;
    engine::Ref<engine::Animator> animeStar;
    engine::Ref<engine::Object> partyPop;

    void awake() override;
    void start() override;

    void SetValue(int t) { HL_1 = t; }
    int ReturnValue() const { return HL_1; }
    void SetValueOthers(int t) { HL_2 = t; }
    int ReturnValueOthers() const { return HL_2; }
    void SetSpritePath(std::string t) { SpritePath = std::move(t); }
    const std::string& ReturnSpritePath() const { return SpritePath; }

    void setActiveWhenDone();
    void PlayStar();
    void PlayAudio__Expression();
    void _PartyPop();
    void SetThisStuffActiveToGoBack();
    void fn_passToCart(const engine::Sprite* spr, const engine::AudioClip* aud, float size);
};
