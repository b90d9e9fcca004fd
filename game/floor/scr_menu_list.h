#pragma once
// The menu list beside the aisle: one entry per department of the trip, unfinished ones
// first and finished ones greyed. Tapping an entry walks the cart to that department's door
// as if the door had been tapped.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "game/trip/trip_records.h"

class scr_menu_list : public engine::Component {
    ENGINE_CLASS(scr_menu_list)

  public:
    std::vector<lvlDetails>* lvl_detail = nullptr;
    std::string scroll;                  // "up", "down" or empty
    static constexpr float c_speed = 5;  // world units per second
    static constexpr engine::Color finished_grey{90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1};

    void start() override;
    void update() override;

    void fn_menu_click(engine::Button* btn);
    void btn_scrollUp() { scroll = "up"; }
    void btn_scrollDown() { scroll = "down"; }
    void btn_scrollReset() { scroll.clear(); }
};
