/*
 * Registers the second name and takes its description from the base class alone.
 */
#include "game/common/CameraScript_ScreenRatio5.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(CameraScript_ScreenRatio5)

void CameraScript_ScreenRatio5::describe(engine::ClassBuilder<CameraScript_ScreenRatio5>& c) {
    c.base<CameraScript_ScreenRatio>();
}
