/*
 * Refits the main camera to the reference sprite on each update: the sprite's current bounds and
 * the backend's screen size go to camera_fit::height_fit_size, and its answer becomes the camera's
 * orthographic size.
 */
#include "game/common/CameraScript_ScreenRatio_Height.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/common/CameraScript_ScreenRatio.h"

ENGINE_REGISTER(CameraScript_ScreenRatio_Height)

void CameraScript_ScreenRatio_Height::describe(
    engine::ClassBuilder<CameraScript_ScreenRatio_Height>& c) {
    c.field("BG_as_Camera_Refrence", &CameraScript_ScreenRatio_Height::BG_as_Camera_Refrence);
    c.field("cover_wide_screens", &CameraScript_ScreenRatio_Height::cover_wide_screens);
}

void CameraScript_ScreenRatio_Height::update() {
    engine::SpriteRenderer* reference = BG_as_Camera_Refrence.get();
    engine::Camera* camera = engine::Camera::main(world());
    if (reference == nullptr || camera == nullptr) return;
    // The fit may return no size; the camera then keeps the one it had.
    if (auto size =
            camera_fit::height_fit_size({reference->bounds().width, reference->bounds().height},
                                        world().backend().screen_size(), cover_wide_screens))
        camera->orthographic_size = *size;
}
