#include "game/common/CameraScript_ScreenRatioHieght.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(CameraScript_ScreenRatioHieght)

void CameraScript_ScreenRatioHieght::describe(
    engine::ClassBuilder<CameraScript_ScreenRatioHieght>& c) {
    c.field("BG_as_Camera_Refrence", &CameraScript_ScreenRatioHieght::BG_as_Camera_Refrence);
}

void CameraScript_ScreenRatioHieght::update() {
    camera_fit::fit_main_camera_to_width(*this, BG_as_Camera_Refrence);
}
