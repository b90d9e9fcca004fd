#pragma once
// The spin-again panel: one more free turn of the wheel, at most once until "spinad" is
// reset at the next checkout. It needs no network and shows no ad.
#include "engine/core/component.h"

class scr_SpinPanal : public engine::Component {
    ENGINE_CLASS(scr_SpinPanal)

  public:
    static constexpr int wheel_scene_index = 13;
    static constexpr float leave_delay = 0.2f;

    void btn_spinAgain();
    void btn_close();

  private:
    engine::Routine enum_spinAgain();
};
