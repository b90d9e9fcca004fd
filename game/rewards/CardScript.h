#pragma once
// The reward card of the wheel scene: out of its envelope, into the prize machine with
// sparkles, and the dim panel behind it put away. Its handlers are called by the card's
// animation events.
#include "engine/core/component.h"
#include "engine/core/object.h"

class CardScript : public engine::Component {
    ENGINE_CLASS(CardScript)

  public:
    engine::Ref<engine::Object> CardEnvlop;
    engine::Ref<engine::Object> Mask;
    engine::Ref<engine::Object> CardPanel;
    engine::Ref<engine::Object> InsertCard;

    void CardTrans();
    void Panel_Stop();
    void Particle();
    void Card_Insert();
};
