#pragma once
// The candy shop as it opens: one of the four candy sets is drawn and laid out, and the
// department list shows the trip's other departments.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/object_sets.h"

class CandySelection_1 : public engine::Component {
    ENGINE_CLASS(CandySelection_1)

  public:
    game::ObjectSet Candys_1;
    game::ObjectSet Candys_2;
    game::ObjectSet Candys_3;
    game::ObjectSet Candys_4;
    engine::Ref<engine::Object> place;
    std::vector<engine::Ref<engine::SpriteRenderer>> places;
    std::string LevelName = "Candy cabin";  // set in the scene

    // The set drawn for this visit, 0 to 3.
    int drawn_set() const { return drawn_; }

    void awake() override;
    void start() override;

  private:
    int drawn_ = -1;
};
