#pragma once
// The department list: scrolls up while its button asks, back down to its resting height,
// and places its panel at the left of the scene it is in. It rises no further than brings its
// lowest shown row up to where its top row rests, so the list can never leave the board.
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

    // How far above `pos_Y` the list may rise: the height between its top and lowest active
    // rows (0 for a list of one row or none).
    float rise_limit() const;

    // The panel's world x in the scene of that name.
    static float panel_x_for(std::string_view scene_name);
};
