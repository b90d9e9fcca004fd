#pragma once
// The real store floor in a headless world, with a few ways to poke it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/common/behaviour_lookup.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"

namespace floor_test {

inline constexpr const char* floor_scene = "Cart_Selection+MainLevel";

class Floor {
  public:
    explicit Floor(std::uint32_t seed = 1) : h_(std::make_unique<testing_support::Harness>(seed)) {
        h()->scenes().load_build_list();
    }

    testing_support::Harness& h() { return *h_; }
    engine::World& w() { return h_->world(); }

    // Loads the floor now and runs its first frame.
    void load() {
        EXPECT_TRUE(h()->scenes().load_now(floor_scene));
        h().step();
    }

    engine::Object& get(std::string_view name) {
        engine::Object* o = w().find_any(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    template <class T>
    T& comp(std::string_view name) {
        T* c = get(name).get_component<T>();
        if (!c) throw std::runtime_error("no component on " + std::string(name));
        return *c;
    }
    scr_level_ctrl& trip() {
        scr_level_ctrl* t = scr_level_ctrl::find(w());
        if (!t) throw std::runtime_error("no trip controller");
        return *t;
    }

    // Screen points, as a finger would find them.
    engine::Vec2 screen_of_world(engine::Vec2 p) {
        return engine::Camera::main(w())->world_to_screen(p);
    }
    engine::Vec2 screen_of_ui(std::string_view name) {
        engine::Rect r = comp<engine::UiRect>(name).screen_rect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void tap_ui(std::string_view name) {
        h().tap_screen(screen_of_ui(name));
        h().step(2);
    }
    void tap_world(engine::Vec2 p) {
        h().tap_screen(screen_of_world(p));
        h().step(2);
    }

    // Calls a door's tap operation directly (the tap binding's call).
    void door_click(std::string_view level) {
        game::call_behaviour(&get(level), "scr_level_select", "fn_level_click");
    }

    // Picks a cart on the choice buttons.
    void pick(std::string_view button = "Cart_1") { tap_ui(button); }

    float cart_x(std::string_view cart = "Player_Trolly") { return get(cart).position().x; }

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

    // Frames until `done` holds (at most `seconds`); false when it never did.
    template <class F>
    bool run_until(F done, float seconds = 10) {
        for (float t = 0; t < seconds; t += testing_support::Harness::frame_time) {
            if (done()) return true;
            h().step();
        }
        return done();
    }

  private:
    std::unique_ptr<testing_support::Harness> h_;
};

}  // namespace floor_test
