#pragma once
// The title's grown-up buttons, on the info panel "Info Space" (the parents' corner): the
// lock button that shows the gate, the panel's opening (after a passed gate) and closing,
// and the privacy page.
#include "engine/core/component.h"

class scr_settings;

class scr_playButCn : public engine::Component {
    ENGINE_CLASS(scr_playButCn)

  public:
    engine::Ref<scr_settings> Settings;

    void btn_info();
    void fn_stopAnim();
    void goto_privacy();
    void parentGatewayPopup();
    // The panel's close button: the panel slides away and the gate's pass ends with it.
    void btn_closeInfo();
};
