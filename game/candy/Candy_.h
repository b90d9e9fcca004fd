#pragma once
// Handlers of the pack-filling animation: the pack fills a while after the candy pours, the
// shopkeeper's effect starts and stops, the pack's button blinks with a sound.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class Candy_ : public engine::Component {
    ENGINE_CLASS(Candy_)

  public:
    engine::Ref<engine::Object> Filled_Pack1;
    engine::Ref<engine::Object> Panel;
    engine::Ref<engine::Object> particle1;
    engine::Ref<engine::Animator> Char;
    engine::Ref<engine::Object> panel;

    void Filling_Candy();
    void Effect_Start();
    void Effect_Stop();
    void BTN_Blink();

  private:
    engine::Routine fill_later();
};
