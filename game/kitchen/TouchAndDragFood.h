#pragma once
// An ingredient piece. While its group's step is current, the finger that presses it drags
// it; let go over the dish, it is put on the dish (the group's animator shows it there) and
// the dish moves on a step; let go elsewhere (or only tapped), it glides back to its place
// while the voice says to drag it onto the dish. A piece whose step has not come can be picked
// up too, but it glides back wherever it is let go while its group points the child to the
// one whose turn it is. A piece whose group is finished only says its sound.
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/kitchen/IsTouchAble.h"

class TouchAndDragFood : public engine::Component {
    ENGINE_CLASS(TouchAndDragFood)

  public:
    engine::Ref<engine::AudioSource> audioSource;
    const engine::AudioClip* audioClip = nullptr;
    engine::Ref<engine::AudioSource> audioSource_FruitName;
    const engine::AudioClip* audioClip_FruitName = nullptr;
    engine::Ref<IsTouchAble> it;
    engine::Ref<engine::Animator> anForThisStuff;
    int mode = 0;
    float deltaX = 0, deltaY = 0;
    bool moving = false;
    bool locked = false;
    // Seconds a piece let go off the dish takes to glide home.
    float glideSeconds = 0.3f;

    void start() override;
    void update() override;

    void PlayAudio();
    void PlayAudio_fruitName();

  private:
    void begin_drag(engine::Vec2 point, int finger);
    void drop(engine::Vec2 point);
    void let_go_elsewhere();
    engine::Routine glide_home();
    bool group_in_play() const;
    bool group_waiting() const;

    // Only one piece follows a finger at a time, so a second finger never takes it over.
    static engine::Ref<TouchAndDragFood> dragging_;

    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Ref<engine::Collider2D> collider_;
    int finger_ = 0;
    engine::Vec3 home_;
    std::string home_layer_;
};
