#pragma once
// A vegetable button of the bill machine. The right button is the kind whose bag is on the
// machine (first the first listed kind, then the second): it says the kind, switches the
// buttons off and brings up the kind's bill. A wrong one gives a cross and a buzz.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

class StickerMiniController;
class BtSpawn;

class BtAction : public engine::Component {
    ENGINE_CLASS(BtAction)

  public:
    static int i;
    static bool boo;

    int x = 0;
    engine::Ref<StickerMiniController> SMC;
    engine::Ref<engine::Animator> StickerAnim;
    engine::Ref<engine::Animator> CrossAnimation;
    engine::Ref<BtSpawn> btSpawn;

    void start() override;

    void PlayAudioForThis();
    void SetBooTrue() { boo = true; }
    bool BooAndGetBool() const { return boo; }
    void WaitForSecForBt();

  private:
    engine::Routine wait_for_sec();
};
