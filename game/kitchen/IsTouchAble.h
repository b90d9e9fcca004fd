#pragma once
// An ingredient group: the pieces of one step of a dish. While its step is current it
// wiggles every few seconds and its pieces can be dragged; the first piece dropped on the
// dish finishes the group, whose other pieces then only say "not this one". Only the group
// whose turn it is shows its arrow; a piece of a later group let go before its turn makes that
// group wiggle and says which comes first.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class IngredientsActivate;
class AudioStuffForExpression;

class IsTouchAble : public engine::Component {
    ENGINE_CLASS(IsTouchAble)

  public:
    bool playSeq = false;
    engine::Ref<engine::Animator> an;
    engine::Ref<IngredientsActivate> I_A;
    engine::Ref<engine::Object> childToDie;
    const engine::AudioClip* NotThisOne = nullptr;
    bool movable = false;
    bool flag = false;
    // Where a piece let go counts as put on the dish: the object's drawn box (its sprite, else
    // its collider) grown by dropMargin on every side. None: a drop anywhere counts.
    engine::Ref<engine::Object> dropArea;
    float dropMargin = 1;
    // Said when a piece of this group is let go before its turn.
    engine::Ref<engine::AudioSource> notYetSource;
    const engine::AudioClip* NotYet = nullptr;
    // Says how, when a piece in turn is let go off the dish (or only tapped).
    engine::Ref<engine::AudioSource> offDishVoice;

    void start() override;

    void TurnOnTouchable();
    void UpdateThatObject();
    void CallEnum();
    bool IsItTouchable() { return movable; }
    void SetTouchable(bool b) { movable = b; }

    bool lands_on_dish(engine::Vec2 finger, engine::Vec2 piece) const;
    // A piece of this group was let go before the group's turn.
    void OutOfTurn();
    // A piece of this group, in turn, was let go away from the dish.
    void MissedTheDish();

  private:
    engine::Routine hint_loop();
    void show_arrow();

    // The group whose turn it is, the one an out-of-turn drop points the child to.
    static engine::Ref<IsTouchAble> in_turn_;
    engine::Routine remove_soon();

    engine::Ref<engine::Animator> _xp;
    std::vector<engine::Ref<engine::SpriteRenderer>> _children;
    engine::Ref<AudioStuffForExpression> _audioStuffForExpression;
    bool removing_ = false;
    // The group's pose before any wiggle, taken back when it winds down mid-wiggle.
    float rest_rotation_ = 0;
    engine::Vec3 rest_scale_{1, 1, 1};
};
