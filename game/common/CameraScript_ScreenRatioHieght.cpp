/*
 * Registers this name with the base class's description; despite the name, the fit is by width.
 */
#include "game/common/CameraScript_ScreenRatioHieght.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(CameraScript_ScreenRatioHieght)

void CameraScript_ScreenRatioHieght::describe(
    engine::ClassBuilder<CameraScript_ScreenRatioHieght>& c) {
    c.base<CameraScript_ScreenRatio>();
}
