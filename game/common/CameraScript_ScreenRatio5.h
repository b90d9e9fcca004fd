#pragma once
// The width fit of CameraScript_ScreenRatio under the other name that some scenes carry.
#include "game/common/CameraScript_ScreenRatio.h"

class CameraScript_ScreenRatio5 final : public CameraScript_ScreenRatio {
    ENGINE_CLASS(CameraScript_ScreenRatio5)
};
