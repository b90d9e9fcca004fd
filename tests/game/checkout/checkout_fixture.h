#pragma once
// The real checkout scene in a headless world, entered with a trip whose cart holds a chosen
// number of goods, and a finger to tap it with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/checkout/scr_itemMove.h"
#include "game/checkout/scr_toCart.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"
#include "tests/support/store_driver.h"

namespace checkout_test {

inline constexpr const char* scene = "Level_Billing";

// Toys with their voices, handed round the goods in turn.
inline const std::vector<std::pair<std::string, std::string>>& toy_goods() {
    static const std::vector<std::pair<std::string, std::string>> goods = {
        {"art/toys/Toys Sprite_10.svg", "audio/toys/teddy.ogg"},
        {"art/toys/Toys Sprite_11.svg", "audio/toys/ball.ogg"},
        {"art/toys/Toys Sprite_12.svg", "audio/toys/car.ogg"},
        {"art/toys/Toys Sprite_13.svg", "audio/toys/robot.ogg"},
    };
    return goods;
}

struct CounterOptions {
    int goods = 3;
    bool exp = true;  // the trip start's key, present on every real trip
    std::string cart = "Player_Trolly";
    std::uint32_t seed = 1;
};

class Counter {
  public:
    explicit Counter(CounterOptions o = {}) : h_(o.seed), store_(h_) {
        h_->scenes().load_build_list();
        h_->create_object("level_ctrl").add_component<scr_level_ctrl>();
        h_.step();
        for (int i = 0; i < o.goods; ++i) {
            const auto& [sprite, clip] = toy_goods()[static_cast<std::size_t>(i) % 4];
            CartItem item;
            item.img = h_->assets().sprite(sprite);
            item.aud = h_->assets().clip(clip);
            item.size = i % 2 ? 2.0f : 1.5f;
            trip().cart_item.push_back(item);
        }
        h_->settings().set_string("cart_name", o.cart);
        if (!o.exp) h_->settings().delete_key("exp");
    }

    // Loads the counter now; `step` runs its first frame (the starts).
    void enter(bool step = true) {
        ASSERT_TRUE(h_->scenes().load_now(scene));
        if (step) h_.step();
    }

    testing_support::Harness& h() { return h_; }
    engine::World& w() { return h_.world(); }
    testing_support::StoreDriver& store() { return store_; }
    scr_level_ctrl& trip() { return *scr_level_ctrl::find(w()); }
    scr_toCart& cart() { return store_.component<scr_toCart>("Cart"); }

    engine::Object& slot(int n) { return store_.object("item_" + std::to_string(n)); }
    const engine::Sprite* sprite_in(int n) {
        return slot(n).get_component<engine::SpriteRenderer>()->sprite;
    }
    engine::Animator& scan_of(int n) { return *slot(n).get_component<engine::Animator>(); }
    const std::string& text_of(std::string_view name) {
        return store_.component<engine::Text>(name).text;
    }
    bool renderer_on(std::string_view name) {
        return store_.component<engine::SpriteRenderer>(name).enabled();
    }
    engine::Animator& animator(std::string_view name) {
        return store_.component<engine::Animator>(name);
    }

    // Taps a good and waits for its whole scan.
    void scan(int n) {
        store_.tap(slot(n));
        h_.run_seconds(1.8f);
    }

  private:
    testing_support::Harness h_;
    testing_support::StoreDriver store_;
};

}  // namespace checkout_test
