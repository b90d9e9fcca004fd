#pragma once
// The vending machine as it opens: one of four pairs of drink sets is drawn and laid out.
#include "engine/core/component.h"
#include "game/common/object_sets.h"

class Game_Ctrl : public engine::Component {
    ENGINE_CLASS(Game_Ctrl)

  public:
    game::ObjectSet Bevco_1, Bevco_2, Bevco_3, Bevco_4, Bevco_5, Bevco_6;
    game::ObjectSet Bevco_7, Bevco_8, Bevco_9, Bevco_10, Bevco_11, Bevco_12;

    // The pair drawn for this visit, 0 to 3.
    int drawn_pair() const { return drawn_; }

    void awake() override;

  private:
    int drawn_ = -1;
};
