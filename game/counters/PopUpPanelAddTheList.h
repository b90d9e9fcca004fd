#pragma once
// Fills a department scene's list with the trip's other departments, for scenes without a
// shelf picking game of their own (make-up, candy, drinks).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

class PopUpPanelAddTheList : public engine::Component {
    ENGINE_CLASS(PopUpPanelAddTheList)

  public:
    engine::Ref<engine::Object> place;
    std::vector<engine::Ref<engine::SpriteRenderer>> places;
    std::string LevelName;  // the scene's own level name

    void awake() override;
    void start() override;
    void fn_addOtherLevels(std::string thisLevel);
};
