// The floor's basket shortcut into the ice-cream parlour: the scene builds and opens with its
// first row of options, spoken, and no trip needed.
#include <gtest/gtest.h>

#include "game/floor/Basket.h"
#include "tests/support/store_driver.h"

TEST(IceCreamEntry, TheBasketShortcutOpensTheParlourAtItsFirstStep) {
    testing_support::StoreDriver store(3);
    ASSERT_TRUE(store.world().scenes().load_now("test_screen"));
    auto* basket = store.world().create_object("basket").add_component<Basket>();
    store.harness().step();
    basket->Play_iceCream();
    ASSERT_TRUE(store.run_until(
        "the parlour opens", [&] { return store.in_scene("Level_IceCream"); }, 3));
    store.harness().step(2);
    EXPECT_TRUE(store.object("base_row").active_in_hierarchy());
    EXPECT_FALSE(store.object("flavour_row").active_in_hierarchy());
    EXPECT_EQ(store.harness().times_played("audio/icecream/pick_cone.ogg"), 1);
    EXPECT_FALSE(store.harness().logged("scene: [")) << "the scene file does not load cleanly";
}
