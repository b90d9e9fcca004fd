#pragma once
// The rating box of the reward collection: "later" goes back to the store floor, "rate now"
// shows the box's parental gate, and the gate's success opens the store's rating page. The
// rate button hides while the rating link is unset.
#include "engine/core/component.h"
#include "engine/core/object.h"

class ratebox : public engine::Component {
    ENGINE_CLASS(ratebox)

  public:
    engine::Ref<engine::Object> ParentGateway_Canvas;
    engine::Ref<engine::Object> rateButton;

    void ClickLater();
    // Opens the rating page (only right after the gate; otherwise the gate shows first) and
    // hides the box.
    void Ratenow();
    void ParentGateway();
    void ParentGatewayClose();

    void on_enable() override;
};
