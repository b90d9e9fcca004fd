#pragma once
// The make-up room's look: one of four layouts is drawn when the scene is created.
#include "engine/core/component.h"
#include "game/common/layout_group.h"

class GameCtrlCos : public engine::Component {
    ENGINE_CLASS(GameCtrlCos)

  public:
    game::LayoutGroup Bevco_1, Bevco_2, Bevco_3, Bevco_4;

    void awake() override;
};
