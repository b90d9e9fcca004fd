#pragma once
// Sizes the main camera every frame so the reference background's height fills the
// screen's height on every landscape screen; an upright screen letterboxes a 4:3 view.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

class CameraScript_ScreenRatio_Height : public engine::Component {
    ENGINE_CLASS(CameraScript_ScreenRatio_Height)

  public:
    engine::Ref<engine::SpriteRenderer> BG_as_Camera_Refrence;

    void update() override;
};
