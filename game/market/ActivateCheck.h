#pragma once
// One entry of the market's list pop-up, with a check mark per vegetable of its kind. Its
// tag tells which listed kind it stands for: 10 the first, any other number the second.
#include "engine/core/component.h"
#include "engine/core/object.h"

class PopUpControllerVeg;

class ActivateCheck : public engine::Component {
    ENGINE_CLASS(ActivateCheck)

  public:
    engine::Ref<engine::Object> checkMark1, checkMark2;

    void awake() override;
    void start() override;

    void SetMark1();
    void SetMark2();
    void SetCheckMark(int which);

  private:
    void show(engine::Object* mark);
    engine::Ref<PopUpControllerVeg> popup_;
};
