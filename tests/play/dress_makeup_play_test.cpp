// The dress-up and the make-up departments played from the store floor by touch only: a
// wrong choice first in each, then the right ones, and back on the floor the cart holds the
// two goods and both departments are finished.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;

constexpr const char* floor_scene = "Cart_Selection+MainLevel";
constexpr const char* dress_door = "cabin";
constexpr const char* makeup_door = "COSMETICS_cabin-01";

// The constructor loads the floor scene directly and runs one frame, so the seed alone decides
// which departments the trip lists.
class Child : public testing_support::StoreDriver {
  public:
    explicit Child(std::uint32_t seed) : StoreDriver(seed) {
        world().scenes().load_now(floor_scene);
        harness().step();
    }
    // Throws because gtest's ASSERT macros only compile in functions returning void, and this one
    // returns a reference. An uncaught exception still fails the test.
    scr_level_ctrl& trip() {
        scr_level_ctrl* t = scr_level_ctrl::find(world());
        if (!t) throw std::runtime_error("no trip controller");
        return *t;
    }
    // Looks the record up afresh on each call, so a caller sees the current active and finish
    // flags. An unknown level name throws.
    const lvlDetails& record(std::string_view level) {
        for (const lvlDetails& d : trip().lvl_details)
            if (scr_level_ctrl::level_name_of(d) == level) return d;
        throw std::runtime_error("no record of " + std::string(level));
    }
    // Reads the renderer without a null check, so it may only be given objects that carry a
    // SpriteRenderer.
    const engine::Sprite* sprite_of(engine::Object& o) {
        return o.get_component<engine::SpriteRenderer>()->sprite;
    }
    void touch(std::string_view name, float then_seconds = 0.1f) {
        tap(name);
        harness().run_seconds(then_seconds);
    }
    // Walks the cart with the arrow buttons until the door is near, then taps the door.
    bool enter(const char* door, const char* scene) {
        // The distance is measured again after each press, and twelve presses are the limit. The
        // floor test shows stops 6 units apart, so a door between two stops is at most 3 from the
        // nearer one: at x = 15, stops 12 and 18 both fall within 3.5. A tolerance below 3 could
        // send the cart back and forth.
        for (int i = 0; i < 12; ++i) {
            const float cart = object("Player_Trolly").position().x;
            const float at = object(door).position().x;
            if (std::fabs(cart - at) <= 3.5f) break;
            touch(cart < at ? "Button_R" : "Button_L", 1.5f);
        }
        tap(door);
        // If the cart did not get near enough, the door has still been tapped and the failure
        // shows up here as a false result.
        return run_until(
            std::string("the door leads into ") + scene, [&] { return in_scene(scene); },
            frames(8));
    }
    bool back_on_the_floor() {
        const bool back = run_until(
            "the loader takes the child back to the floor", [&] { return in_scene(floor_scene); },
            frames(12));
        harness().step(2);
        return back;
    }
};

// A seed whose trip lists both departments, found the way a child's trip starts.
std::uint32_t seed_listing_both() {
    // Each probe builds a whole store and drops it before the next seed. Returning a bare seed
    // works only because the same seed lists the same departments again when the test builds its
    // own Child. Zero is outside the tried range of 1 to 59 and means none was found.
    for (std::uint32_t seed = 1; seed < 60; ++seed) {
        Child probe(seed);
        if (probe.record(dress_door).active && probe.record(makeup_door).active) return seed;
    }
    return 0;
}

void play_dress(Child& c) {
    SCOPED_TRACE("dress-up");
    const engine::Sprite* asked = c.sprite_of(*c.object("row_0").find_child("item"));
    engine::Object* right = nullptr;
    engine::Object* wrong = nullptr;
    // The conditional picks which pointer to assign, matching garments by sprite identity, and the
    // last match wins. With garments A, B and C and B asked for, right ends as B and wrong as C.
    for (const auto& g : c.object("btn").children())
        (c.sprite_of(*g) == asked ? right : wrong) = g.get();
    ASSERT_NE(right, nullptr) << "the list asks for no garment of the rack";
    ASSERT_NE(wrong, nullptr);

    c.tap(*wrong);
    c.harness().step();
    // The mark jumps onto the tapped garment within one frame. Only x and y are compared, so its
    // depth may differ.
    EXPECT_EQ(c.object("wrong").position().xy(), wrong->position().xy());
    EXPECT_TRUE(c.component<engine::Animator>("player").get_bool("wrong"));
    c.harness().run_seconds(1.2f);
    // The mark is put away by moving it to x = -50, so its position is what tells that it has
    // gone.
    EXPECT_EQ(c.object("wrong").position().x, -50);

    c.tap(*right);
    // The worn piece is found by name: the rack garment's own name with "worn_" in front.
    const std::string worn = "worn_" + right->name();
    c.run_until(
        "the figure puts the garment on", [&] { return c.object(worn).active_self(); }, frames(3));
}

void play_makeup(Child& c) {
    SCOPED_TRACE("make-up");
    // The roller is the wrong choice here: it swaps the doll for another object, and the next tool
    // waits until the doll is active again.
    c.touch("tool_roller");
    EXPECT_TRUE(c.object("WrongDollyyy").active_self());
    EXPECT_FALSE(c.object("Dolly_Character").active_self());
    c.run_until(
        "the doll comes back", [&] { return c.object("Dolly_Character").active_self(); },
        frames(4));
    // Each entry is tapped from left to right: the tool, a colour, then the button that closes the
    // step.
    const struct {
        const char *tool, *colour, *done;
    } steps[] = {{"tool_lipstick", "col_lips_L4", "ok_lips"},
                 {"tool_blush", "col_cheeks_R1", "ok_cheeks"},
                 {"tool_blush", "col_cheeks_L1", "ok_cheeks"},
                 {"tool_mascara", "col_lashes_L3", "ok_lashes"}};
    for (const auto& step : steps) {
        c.touch(step.tool);
        c.touch(step.colour);
        // Both cheeks belong to one step, so the first blush entry skips the button. The taps run
        // tool_blush, col_cheeks_R1, tool_blush, col_cheeks_L1, ok_cheeks.
        if (std::string_view(step.tool) == "tool_blush" &&
            std::string_view(step.colour) == "col_cheeks_R1")
            continue;  // the other cheek first
        c.touch(step.done, 0.3f);
    }
    // Only a change from plain white is checked, not which colour was laid on. The extra
    // parentheses keep the preprocessor from splitting the braces at their commas.
    EXPECT_NE(c.component<engine::SpriteRenderer>("Cheek_L").material_color,
              (engine::Color{1, 1, 1, 1}));
    EXPECT_NE(c.component<engine::SpriteRenderer>("Cheek_R").material_color,
              (engine::Color{1, 1, 1, 1}));
}

}  // namespace

TEST(DressAndMakeupPlay, BothDepartmentsFromTheFloorAndBackByTouch) {
    const std::uint32_t seed = seed_listing_both();
    ASSERT_NE(seed, 0u) << "no trip lists both departments";
    Child c(seed);
    c.touch("Cart_1");
    ASSERT_TRUE(c.run_until(
        "the shopping list goes away", [&] { return c.object("Button_R").active_in_hierarchy(); },
        frames(8)));

    ASSERT_TRUE(c.enter(dress_door, "Level_Dress"));
    c.harness().step(2);
    // Taken now because the pack object is looked up in the dress scene. Later only the pointer is
    // compared with the cart's picture.
    const engine::Sprite* pack = c.sprite_of(c.object("pack"));
    play_dress(c);
    ASSERT_TRUE(c.back_on_the_floor());
    // The size is asserted before the element is read, so an empty cart ends the test instead of
    // indexing past its end.
    ASSERT_EQ(c.trip().cart_item.size(), 1u);
    EXPECT_EQ(c.trip().cart_item[0].img, pack);
    EXPECT_FLOAT_EQ(c.trip().cart_item[0].size, 0.13f);
    EXPECT_TRUE(c.record(dress_door).finish);
    EXPECT_FALSE(c.record(makeup_door).finish);

    ASSERT_TRUE(c.enter(makeup_door, "Cosmetics_"));
    c.harness().step(2);
    play_makeup(c);
    ASSERT_TRUE(c.back_on_the_floor());
    const std::vector<CartItem>& cart = c.trip().cart_item;
    ASSERT_EQ(cart.size(), 2u);
    EXPECT_EQ(cart[0].img, pack);
    // Compares pointers, so it relies on the asset store giving the same sprite for the same path.
    EXPECT_EQ(cart[1].img, c.world().assets().sprite("art/makeup/makeup_bag_cart.svg"));
    EXPECT_FLOAT_EQ(cart[1].size, 0.5f);
    for (const lvlDetails& d : c.trip().lvl_details) {
        const std::string_view level = scr_level_ctrl::level_name_of(d);
        // Checks both directions: the two played departments must be finished and each other one
        // must not be.
        EXPECT_EQ(d.finish, level == dress_door || level == makeup_door) << d.name;
    }
}
