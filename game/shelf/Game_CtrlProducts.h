#pragma once
// The daily products shelf's random layout: of twelve shelf groups, one pair is drawn and
// arranged (entries 0 and 2 shown, entry 1 hidden) when the scene is created.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/common/layout_group.h"

class Game_CtrlProducts : public engine::Component {
    ENGINE_CLASS(Game_CtrlProducts)

  public:
    using Group = game::LayoutGroup;
    // The shelf groups, each of at least three entries.
    Group Bevco_1, Bevco_2, Bevco_3, Bevco_4, Bevco_5, Bevco_6;
    Group Bevco_7, Bevco_8, Bevco_9, Bevco_10, Bevco_11, Bevco_12;

    void awake() override;

    // Shows (torf) or hides every pictured object under the active object `str`, not `str`
    // itself; logs and does nothing when `str` is not there.
    void fn_reset(const std::string& str, bool torf);
    void call_Panel2();

    // The pair of groups that a draw of 0 to 5 arranges.
    std::array<Group*, 2> pair_for(int drawn);
};
