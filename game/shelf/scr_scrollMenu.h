#pragma once
// The department list: scrolls up while its button asks, back down to its resting height,
// and places its panel at the left of the scene it is in.
#include <string>

#include "engine/core/component.h"

class scr_scrollMenu : public engine::Component {
    ENGINE_CLASS(scr_scrollMenu)

  public:
    static constexpr float c_speed = 5;
    std::string scroll;
    float pos_Y = 0;

    void start() override;
    void update() override;

    void btn_scrollUp() { scroll = "up"; }
    void btn_scrollDown() { scroll = "down"; }
    void btn_scrollReset() { scroll.clear(); }

    // The panel's world x in the scene of that name.
    static float panel_x_for(std::string_view scene_name);
};
