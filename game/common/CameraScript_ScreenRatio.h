#pragma once
// Sizes the main camera every frame so the reference background's width fills the screen's
// width; on screens narrower than the background it zooms out further. Logs the screen's
// shape (width over height) every frame. Scenes also carry this width fit under two other
// names (CameraScript_ScreenRatio5, CameraScript_ScreenRatioHieght): those classes add
// nothing to it.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace camera_fit {

// The orthographic size that fits a background of world size `background` by its width on
// a screen of `screen` pixels; nullopt for an empty screen or background.
std::optional<float> width_fit_size(engine::Vec2 background, engine::Vec2 screen);
// The same for the background's height, so every landscape screen is filled: on a screen
// wider than the background its width fills the screen's instead (the top and bottom lose a
// little). On a screen narrower than 4:3 (a phone held upright, which the game holds under its
// turn picture) the view widens to a 4:3 slice of the background's height.
inline constexpr float narrowest_landscape = 4.0f / 3.0f;
// `cover_wide_screens` false keeps the height fit on wide screens too, for a backdrop that is
// one tile of a wall running on beyond it.
std::optional<float> height_fit_size(engine::Vec2 background, engine::Vec2 screen,
                                     bool cover_wide_screens = true);

}  // namespace camera_fit

class CameraScript_ScreenRatio : public engine::Component {
    ENGINE_CLASS(CameraScript_ScreenRatio)

  public:
    engine::Ref<engine::SpriteRenderer> BG_as_Camera_Refrence;

    void update() override;
};
