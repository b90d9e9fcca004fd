#pragma once
// The real store floor in a headless world, with a few ways to poke it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/common/behaviour_lookup.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"
#include "tests/support/store_driver.h"

namespace floor_test {

inline constexpr const char* floor_scene = "Cart_Selection+MainLevel";

// A store driver on its own harness, with the floor's own ways in.
class Floor : public testing_support::StoreDriver {
  public:
    explicit Floor(std::uint32_t seed = 1) : StoreDriver(seed) {}

    testing_support::Harness& h() { return harness(); }
    engine::World& w() { return world(); }

    // Loads the floor now and runs its first frame.
    void load() {
        EXPECT_TRUE(h()->scenes().load_now(floor_scene));
        h().step();
    }

    scr_level_ctrl& trip() {
        scr_level_ctrl* t = scr_level_ctrl::find(w());
        if (!t) throw std::runtime_error("no trip controller");
        return *t;
    }

    // Calls a door's tap operation directly (the tap binding's call).
    void door_click(std::string_view level) {
        game::call_behaviour(&object(level), "scr_level_select", "fn_level_click");
    }

    // Picks a cart on the choice buttons.
    void pick(std::string_view button = "Cart_1") { tap(button); }

    float cart_x(std::string_view cart = "Player_Trolly") { return object(cart).position().x; }

    // A return to the floor in the middle of the trip started by load(): the keys a door
    // walk leaves, then the floor afresh.
    void come_back(std::string_view cart, std::string_view x, std::string_view scale) {
        w().settings().set_string("cart_name", cart);
        if (!x.empty()) w().settings().set_string("player_x", x);
        if (!scale.empty()) w().settings().set_string("player_scale", scale);
        load();
    }

    // Level names of the trip's listed departments, in list order.
    std::vector<std::string> listed(bool finished) {
        std::vector<std::string> out;
        for (const lvlDetails& d : trip().lvl_details)
            if (d.active && d.finish == finished)
                out.emplace_back(scr_level_ctrl::level_name_of(d));
        return out;
    }
    std::string unlisted() {
        for (const lvlDetails& d : trip().lvl_details)
            if (!d.active) return std::string(scr_level_ctrl::level_name_of(d));
        return {};
    }
    // Puts a department on the list (or off it), whatever the draw gave.
    void set_listed(std::string_view level, bool active) {
        for (lvlDetails& d : trip().lvl_details)
            if (scr_level_ctrl::level_name_of(d) == level) d.active = active;
    }
    void finish(std::string_view level) {
        for (lvlDetails& d : trip().lvl_details)
            if (scr_level_ctrl::level_name_of(d) == level) d.finish = true;
    }
};

}  // namespace floor_test
