#pragma once
// Sizes the main camera every frame so the reference background fills every landscape screen:
// its height fills the screen's, or its width on a screen wider than it. An upright screen
// letterboxes a 4:3 view. A scene whose backdrop is one tile of a wall that runs on (the store
// floor) sets `cover_wide_screens` false: its height always fills.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

class CameraScript_ScreenRatio_Height : public engine::Component {
    ENGINE_CLASS(CameraScript_ScreenRatio_Height)

  public:
    engine::Ref<engine::SpriteRenderer> BG_as_Camera_Refrence;
    bool cover_wide_screens = true;

    void update() override;
};
