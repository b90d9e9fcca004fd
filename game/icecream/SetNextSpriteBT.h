#pragma once
// An option button of the next step: its picture is entry `_sVal` + 3 x (earlier choice) + 3
// of the controller's folder at the moment the button shows, so a step's options follow the
// choice before it.
#include "engine/core/component.h"
#include "engine/core/object.h"

class SetNextSpriteBT : public engine::Component {
    ENGINE_CLASS(SetNextSpriteBT)

  public:
    int _sVal = 0;
    engine::Ref<engine::Object> FuncToSpawnTheItem;

    void awake() override;
};
