#pragma once
// The width fit of CameraScript_ScreenRatio under another name, as some scenes carry it.
#include "game/common/CameraScript_ScreenRatio.h"

class CameraScript_ScreenRatio5 : public engine::Component {
    ENGINE_CLASS(CameraScript_ScreenRatio5)

  public:
    engine::Ref<engine::SpriteRenderer> BG_as_Camera_Refrence;

    void update() override;
};
