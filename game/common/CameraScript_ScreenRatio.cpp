/*
 * Once a frame, update() measures the reference background and the screen and sets the main
 * camera's orthographic size, which is half the height of the view in world units. The functions
 * in camera_fit hold the arithmetic and touch nothing in the world; update() uses the width fit.
 */
#include "game/common/CameraScript_ScreenRatio.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/storage/float_text.h"

ENGINE_REGISTER(CameraScript_ScreenRatio)

namespace camera_fit {

std::optional<float> width_fit_size(engine::Vec2 background, engine::Vec2 screen) {
    // Negated so that a NaN fails the test as well as a zero.
    if (!(screen.x > 0 && screen.y > 0 && background.x > 0 && background.y > 0))
        return std::nullopt;
    const float screen_ratio = screen.x / screen.y;
    const float background_ratio = background.x / background.y;
    const float width_fit = background.x * (screen.y / screen.x) * 0.5f;
    if (screen_ratio >= background_ratio) return width_fit;
    // A background of 20 by 10 on a screen of 1600 by 1000: the width fit is 6.25, and the ratios
    // 2 and 1.6 raise it to 7.8125.
    return (background_ratio / screen_ratio) * width_fit;
}

std::optional<float> height_fit_size(engine::Vec2 background, engine::Vec2 screen,
                                     bool cover_wide_screens) {
    if (!(background.y > 0)) return std::nullopt;
    const float fit = background.y * 0.5f;
    if (!(screen.x > 0 && screen.y > 0)) return fit;
    const float screen_ratio = screen.x / screen.y;
    // For a background 10 high on a square screen, 5 becomes about 6.67, so the view is about 13.3
    // wide, which is 4:3 of the background's height.
    if (screen_ratio < narrowest_landscape) return fit * narrowest_landscape / screen_ratio;
    // A screen wider than the background: its width fills the screen's and a little of its
    // top and bottom goes, rather than bars at the sides.
    if (cover_wide_screens && background.x > 0 && screen_ratio > background.x / background.y)
        return background.x / screen_ratio * 0.5f;
    return fit;
}

}  // namespace camera_fit

void CameraScript_ScreenRatio::describe(engine::ClassBuilder<CameraScript_ScreenRatio>& c) {
    c.field("BG_as_Camera_Refrence", &CameraScript_ScreenRatio::BG_as_Camera_Refrence);
}

void CameraScript_ScreenRatio::update() {
    engine::World& w = world();
    const engine::Vec2 screen = w.backend().screen_size();
    if (!(screen.x > 0 && screen.y > 0)) return;  // a minimised window has no shape
    w.log().write(engine::float_to_text(screen.x / screen.y));
    engine::SpriteRenderer* reference = BG_as_Camera_Refrence.get();
    engine::Camera* camera = engine::Camera::main(w);
    if (reference == nullptr || camera == nullptr) return;
    const engine::Rect bounds = reference->bounds();
    // A reference without width or height gives no size, and the camera then keeps the one it has.
    if (auto size = camera_fit::width_fit_size({bounds.width, bounds.height}, screen))
        camera->orthographic_size = *size;
}
