#pragma once
// The title's grown-up buttons, on the info panel "Info Space" (the parents' corner): the
// lock button that shows the gate, the panel's opening (after a passed gate) and closing,
// and the privacy page, shown inside the panel in place of the corner: the game keeps its
// few files on the device and sends nothing, so the page says so here, with no way out.
#include "engine/core/component.h"
#include "engine/core/object.h"

class scr_settings;

class scr_playButCn : public engine::Component {
    ENGINE_CLASS(scr_playButCn)

  public:
    engine::Ref<scr_settings> Settings;
    engine::Ref<engine::Object> privacyPage;
    engine::Ref<engine::Object> cornerPage;

    void btn_info();
    void fn_stopAnim();
    // Shows the privacy page in place of the corner, and back.
    void goto_privacy();
    void btn_closePrivacy();
    void parentGatewayPopup();
    // The panel's close button: the panel slides away (the corner, not the privacy page,
    // shows next time) and the gate's pass ends with it.
    void btn_closeInfo();

  private:
    void show_privacy(bool shown);
};
