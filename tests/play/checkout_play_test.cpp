// The end of a trip by touch: the last department on the list played on its shelf, the walk
// to the till, every good tapped and scanned, the card, the PIN, the receipt and the prize
// ticket, then the way on to the prize wheel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/checkout/CorrectPinEnter.h"
#include "game/checkout/PinCodeSettingUp.h"
#include "game/checkout/scr_itemMove.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/stand_in_departments.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;

constexpr std::uint32_t seed = 2;  // from the title, lists the toys
constexpr const char* floor_scene = "Cart_Selection+MainLevel";
constexpr const char* toys_door = "Level--6---TOYS100";

const engine::Sprite* sprite_of(const engine::Object& o) {
    auto* r = o.get_component<engine::SpriteRenderer>();
    return r ? r->sprite : nullptr;
}

class Child : public testing_support::StoreDriver {
  public:
    Child() : StoreDriver(seed) {}
    testing_support::Harness& h() { return harness(); }
    const std::string& text_of(std::string_view name) { return component<engine::Text>(name).text; }
    bool shown(std::string_view name) {
        engine::Object* o = find(name);
        return o && o->active_in_hierarchy();
    }
    // The key the pad lights, as a child sees it glow; null while none is lit.
    engine::Object* lit_key() {
        for (const auto& key : component<PinCodeSettingUp>("card_machine").pinNumber)
            if (key && key->get_component<CorrectPinEnter>()->_correctPin) return key.get();
        return nullptr;
    }
};

// Into the toys by the door, the two goods of the list tapped, and back to the floor.
void play_toys(Child& c) {
    auto cart_x = [&] { return c.object("Player_Trolly").position().x; };
    const float door_x = c.object(toys_door).position().x;
    for (int i = 0; i < 10 && std::fabs(cart_x() - door_x) > 3.5f; ++i) {
        c.tap(cart_x() < door_x ? "Button_R" : "Button_L");
        c.h().run_seconds(1.5f);
    }
    c.tap(toys_door);
    ASSERT_TRUE(c.run_until(
        "the door leads into the toys", [&] { return c.in_scene("Level_Toys"); }, frames(6)));
    c.h().step(2);
    for (int row = 0; row < 2; ++row) {
        const std::string r = std::to_string(row);
        const engine::Sprite* wanted = sprite_of(*c.object("row_" + r).find_child("item"));
        engine::Object* good = nullptr;
        for (const auto& g : c.object("btn").children())
            if (sprite_of(*g) == wanted) good = g.get();
        ASSERT_NE(good, nullptr) << "row " << row;
        c.tap(*good);
        ASSERT_TRUE(c.run_until(
            "the good is ticked",
            [&] { return c.component<engine::SpriteRenderer>("tick_" + r).enabled(); },
            frames(12)));
    }
    ASSERT_TRUE(c.run_until(
        "the toys lead back to the floor", [&] { return c.in_scene(floor_scene); }, frames(14)));
}

TEST(CheckoutPlay, FromTheLastDepartmentThroughTheTillToTheWheel) {
    Child c;
    ASSERT_TRUE(c.world().scenes().load_now("0_PlayGameScene"));
    c.h().step();
    c.tap("btn_play");
    ASSERT_TRUE(c.run_until(
        "play opens the floor", [&] { return c.in_scene(floor_scene); }, frames(10)));
    c.h().step();
    c.tap("Cart_1");
    ASSERT_TRUE(c.run_until(
        "the list goes away", [&] { return c.shown("Button_R"); }, frames(8)));

    // Every listed department but the toys is finished through the trip controller.
    engine::World& w = c.world();
    ASSERT_TRUE(testing_support::finish_listed_but(w, toys_door));
    scr_level_ctrl& trip = *scr_level_ctrl::find(w);
    play_toys(c);
    if (HasFatalFailure()) return;

    // The finished list sends the cart to the till by itself.
    ASSERT_TRUE(c.run_until(
        "the cart reaches the checkout", [&] { return c.in_scene("Level_Billing"); }, frames(20)));
    c.h().step();
    const std::vector<CartItem>& goods = trip.cart_item;
    ASSERT_EQ(goods.size(), 7u);
    EXPECT_TRUE(c.shown("trolley"));

    int expected_total = 0;
    for (std::size_t k = 0; k < goods.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        engine::Object& slot = c.object("item_" + std::to_string(n));
        EXPECT_EQ(sprite_of(slot), goods[k].img) << n;
        c.tap(slot);
        expected_total += scr_itemMove::price_of(n);
        ASSERT_TRUE(c.run_until(
            "the good is scanned",
            [&] { return c.text_of("cash") == "$ " + std::to_string(expected_total); }, frames(3)))
            << "slot " << n;
        EXPECT_EQ(c.text_of("txt_price"), "$ " + std::to_string(scr_itemMove::price_of(n)));
        c.h().run_seconds(0.7f);  // back into the cart
    }
    EXPECT_EQ(expected_total, 90);
    EXPECT_EQ(c.text_of("txt_cash"), "$ 90");
    EXPECT_EQ(c.h().times_played("audio/checkout/total_90.ogg"), 1);
    EXPECT_EQ(sprite_of(c.object("item_8")), nullptr);

    // The card, four lit keys and the green button once: paid, printed, the prize comes out.
    c.h().run_seconds(1.4f);
    c.tap("card");
    for (int press = 0; press < 4; ++press) {
        ASSERT_TRUE(c.run_until(
            "a key lights", [&] { return c.lit_key() != nullptr; }, frames(3)))
            << "press " << press;
        c.tap(*c.lit_key());
    }
    ASSERT_TRUE(c.run_until(
        "the green button shows", [&] { return c.shown("ok_button"); }, frames(3)));
    c.tap("ok_button");
    c.h().step(2);
    EXPECT_EQ(c.text_of("txt_paid"), "");
    c.h().run_seconds(0.5f);
    EXPECT_EQ(c.text_of("txt_paid"), "PAID");
    EXPECT_FALSE(c.shown("ok_button")) << "no second tap on the same button";
    ASSERT_TRUE(c.run_until(
        "the prize ticket comes out",
        [&] { return c.h().times_played("audio/checkout/claps.ogg") > 0; }, frames(4)));
    EXPECT_GE(c.h().times_played("audio/checkout/printer.ogg"), 1);
    EXPECT_GE(c.h().times_played("audio/checkout/thank_you.ogg"), 1);

    // On to the wheel; before the wheel scene is built, the loader asks for its file.
    EXPECT_TRUE(c.run_until(
        "the wheel scene is asked for",
        [&] { return c.in_scene("reward") || c.h().logged("scenes/reward.json"); }, frames(5)));
}

}  // namespace
