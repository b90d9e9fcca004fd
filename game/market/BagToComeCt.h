#pragma once
// The bags of the bill machine: the first listed kind's bag comes to the machine; each time
// a sticker lands, its kind's bag moves to its place by the cart, its vegetables go into the
// cart, and the next bag comes. After the second bag, a party and the way back to the floor.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/market/SwitchObjectActive.h"

class BtAction;

class BagToComeCt : public engine::Component {
    ENGINE_CLASS(BagToComeCt)

  public:
    static int i;
    static bool pos1, pos2;

    engine::Ref<SwitchObjectActive> orderOfObject;
    std::vector<engine::Ref<engine::Animator>> bagAnime;
    engine::Ref<BtAction> BtActionToDoSTuffAAAA;
    std::vector<const engine::AudioClip*> Ac;
    engine::Ref<engine::AudioSource> As;
    engine::Ref<engine::Object> partyEff;
    std::vector<engine::Ref<engine::Object>> ScaleChagnge;
    std::vector<engine::Ref<engine::Object>> DestroyD;
    // The exit loader: shown at the very end, it takes the child back to the floor.
    engine::Ref<engine::Object> obj;
    std::string LevelName = "Veggis";

    void start() override;

    // The button order; item(0) and item(1) are the two listed kinds (0 when unknown).
    int item(std::size_t index) const;
    void __playAnimeToBagPos(int tag);
    void playAnimeToMachine(int x);
    void fn_passToCart(const engine::Sprite* spr, const engine::AudioClip* aud, float size);

  private:
    engine::Routine WaitAndPlayB(int x);
    void send_on(int tag, const char* place);
    engine::Animator* bag(int index) const;
};
