#pragma once
// Handlers of a pack's closing animation: the shopkeeper's effect, the pack's check mark and
// its sparkle, the chosen candy popping up, the party, and the report of one pack finished to
// the shop's counter.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/counters/SCW_Candy.h"

class Candy_P1_Animation : public engine::Component {
    ENGINE_CLASS(Candy_P1_Animation)

  public:
    engine::Ref<engine::Animator> Char;
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Object> panel2;
    engine::Ref<engine::Object> Check_Mark1;
    engine::Ref<engine::Object> Selected_Item;
    engine::Ref<engine::Object> Selected_Mark3;
    engine::Ref<engine::Object> Selected_Mark4;
    engine::Ref<engine::Animator> Check_Mark1_Effect;
    engine::Ref<SCW_Candy> scw2;

    void Effect_Start();
    void Effect_Stop();
    void CheckMark1();
    void CheckMark1_Effect();
    void CheckMark1_FXstop();
    void popupItem();
    void Selectiondisable();
    void ScenExitCandy____();
    void partyFX();
};
