#pragma once
// The wheel's turn button once a toy is won: it rests instead of pulsing beside the toy's
// OK, and a press asks first, with the won toy's picture, whether to give it up for another
// turn; a turn the child did not mean would silently swap the toy just shown. Before the
// first win a press turns the wheel at once.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/rewards/FortuneWheelManager.h"

class WheelRespinAsk : public engine::Component {
    ENGINE_CLASS(WheelRespinAsk)

  public:
    engine::Ref<FortuneWheelManager> wheel;
    engine::Ref<engine::SpriteRenderer> toy;  // the won toy over the wheel ("Toy")
    engine::Ref<engine::Object> askPanel;
    engine::Ref<engine::Image> askToy;  // the panel's picture of the toy at stake
    engine::Ref<engine::AudioSource> spinSound;
    engine::Ref<engine::Animator> buttonAnimator;  // bool "won": rest instead of pulse

    void start() override;
    void update() override;
    void press();
    void spinAgain();
    void keep();

  private:
    bool toy_shown() const;
    void turn();
    int won_id_ = -1;
};
