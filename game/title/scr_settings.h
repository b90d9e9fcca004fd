#pragma once
// The title's settings panel, which slides down from the gear button and back up, and the
// title's parental gate canvas. Until the first tap the panel's animator is off and the panel
// rests out of sight; the first tap switches the animator on, whose entry state slides it down.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class scr_settings : public engine::Component {
    ENGINE_CLASS(scr_settings)

  public:
    engine::Ref<engine::Object> ParentGateway_Canvas;
    engine::Ref<engine::Animator> anim;
    bool shown = false;

    void btn_settings();
    void ParentGateway();
    void ParentGatewayClose();

    void start() override;
};
