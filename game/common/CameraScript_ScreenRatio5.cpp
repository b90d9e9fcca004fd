#include "game/common/CameraScript_ScreenRatio5.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(CameraScript_ScreenRatio5)

void CameraScript_ScreenRatio5::describe(engine::ClassBuilder<CameraScript_ScreenRatio5>& c) {
    c.field("BG_as_Camera_Refrence", &CameraScript_ScreenRatio5::BG_as_Camera_Refrence);
}

void CameraScript_ScreenRatio5::update() {
    camera_fit::fit_main_camera_to_width(*this, BG_as_Camera_Refrence);
}
