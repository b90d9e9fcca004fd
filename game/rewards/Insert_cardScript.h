#pragma once
// The card machine's handlers: the card panel shown, the card's sounds, the panel put away
// with the wheel's turn button sliding in, and the way on to the toy collection. On the turn
// button itself it parks the button off the right edge until the panel goes.
#include "engine/core/component.h"
#include "engine/core/object.h"

class Insert_cardScript : public engine::Component {
    ENGINE_CLASS(Insert_cardScript)

  public:
    static constexpr const char* turn_button_name = "Turn Gacha Button";
    // Where the turn button waits: world x for a world object, layout units for an
    // interface element (off the right edge of the 1024-wide reference screen either way).
    static constexpr float parked_x = 1416.336f;

    engine::Ref<engine::Object> CardPanel;

    void start() override;

    void SelectedItem();
    void InsertTrans();
    void btn_Blink();
    void panelRemove();
    void canvas();
};
