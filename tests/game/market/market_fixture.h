#pragma once
// The market scene opened on its own (no trip), driven by touch through the store driver,
// with helpers to read its class-wide state and to reach its objects by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/market/BtAction.h"
#include "game/market/BtSpawn.h"
#include "game/market/MasterControl.h"
#include "game/market/SpawnVegList.h"
#include "game/market/SwitchObjectActive.h"
#include "tests/support/store_driver.h"

namespace market_test {

using testing_support::frames;

class MarketScene : public ::testing::Test {
  public:
    static std::string veg(int kind, int n) {
        return "veg_" + std::to_string(kind) + "_" + std::to_string(n);
    }
    static const char* basket_for(int kind) { return kind <= 4 ? "basket_1" : "basket_2"; }

  protected:
    explicit MarketScene(std::uint32_t seed = 3) : store(seed) {}

    void SetUp() override {
        ASSERT_TRUE(store.world().scenes().load_now("Level_Veg"));
        h().step(2);
        first = SpawnVegList::item1;
        second = SpawnVegList::item2;
    }

    testing_support::Harness& h() { return store.harness(); }
    // A kind on neither list slot.
    int unlisted() const {
        for (int k = 1; k <= 8; ++k)
            if (k != first && k != second) return k;
        return 0;
    }

    // Drags a vegetable into its basket once the drag block has lifted.
    void pick(int kind, int n) {
        ASSERT_TRUE(store.run_until(
            "the drag block lifts", [] { return !MasterControl::BlockForMoment; }, frames(1)));
        store.drag(veg(kind, n), basket_for(kind));
    }
    void fill_the_list() {
        for (int kind : {first, second})
            for (int n = 0; n < 2; ++n) pick(kind, n);
    }

    // The bill machine shown at once with a button order of the test's choosing.
    void open_machine(std::vector<int> order) {
        store.component<SwitchObjectActive>("veg_ctrl").array2 = std::move(order);
        store.component<SwitchObjectActive>("veg_ctrl").Swap();
        h().step();
    }
    static std::string bt(int kind) { return "bt_" + std::to_string(kind); }
    bool button_on(int kind) {
        return !store.component<engine::Animator>(bt(kind)).get_bool("Selected");
    }
    // Drags the printed sticker a little way and lets go.
    void stick(int kind) {
        const std::string sticker = "sticker_" + std::to_string(kind);
        ASSERT_TRUE(store.run_until(
            "the bill is printed", [&] { return store.object(sticker).active_in_hierarchy(); },
            frames(2)));
        const engine::Vec2 at = store.screen_point(sticker);
        store.drag_between(at, {at.x - 120, at.y - 40});
    }

    testing_support::StoreDriver store;
    int first = 0, second = 0;
};

}  // namespace market_test
