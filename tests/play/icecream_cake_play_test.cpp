// An ice cream and a cake from the floor, by touch only: through each door, every step
// chosen on its option buttons or shelf, the instructions heard, the pack, and back on the
// floor the goods in the trip's cart and in the cart the child pushes.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/store_driver.h"

namespace {

// Starts at the title, enters two departments in turn and follows what each one makes into the
// trip's cart. Each maker function plays its department from a table of steps and returns the
// picture and sound it saw there; after the return to the floor, the test compares these with the
// cart entry and with the pictures on the pushed cart. The ice cream comes first and the cake
// second, and the cart indices and picture order rely on that.
constexpr std::uint32_t seed = 4;  // from the title, lists both the ice cream and the cake
constexpr const char* floor_scene = "Cart_Selection+MainLevel";
// Used both as the name of the door object to tap and as the level name of the trip record, as is
// the cake's below.
constexpr const char* ice_cream = "ice cream cabinet";
constexpr const char* cake = "cake";

class Child : public testing_support::StoreDriver {
  public:
    Child() : StoreDriver(seed) {}
    testing_support::Harness& h() { return harness(); }

    // Throws when there is no controller, so callers can use the reference without a check.
    scr_level_ctrl& trip() {
        scr_level_ctrl* t = scr_level_ctrl::find(world());
        if (!t) throw std::runtime_error("no trip controller");
        return *t;
    }
    // Points into the trip's own list, and is null for a level the trip does not have.
    const lvlDetails* record(std::string_view level) {
        for (const lvlDetails& d : trip().lvl_details)
            if (scr_level_ctrl::level_name_of(d) == level) return &d;
        return nullptr;
    }
    float cart_x() { return object("Player_Trolly").position().x; }
    // Stops after 12 presses whether or not the cart has arrived. The limit of 3.5 is more than
    // half the 6 units between two stops, so some stop is always near enough to a door between
    // them.
    void walk_near(float x) {
        for (int i = 0; i < 12 && std::fabs(cart_x() - x) > 3.5f; ++i) {
            tap(cart_x() < x ? "Button_R" : "Button_L");
            h().run_seconds(1.5f);
        }
    }
    bool enter(const char* door, const char* scene) {
        walk_near(object(door).position().x);
        tap(door);
        return run_until(
            std::string("the door leads into ") + scene, [&] { return in_scene(scene); },
            testing_support::frames(8));
    }
    // The caller sets the time limit: generous when the department ends by itself, short when a
    // tap should end it at once.
    bool back_on_the_floor(float seconds) {
        if (!run_until(
                "the loader takes the child back to the floor",
                [&] { return in_scene(floor_scene); }, testing_support::frames(seconds)))
            return false;
        h().step();
        return true;
    }
    const engine::Sprite* sprite_of(std::string_view name) {
        auto* r = object(name).get_component<engine::SpriteRenderer>();
        return r ? r->sprite : nullptr;
    }
    // The named object must have an audio source, as the result is used unchecked.
    const engine::AudioClip* clip_of(std::string_view name) {
        return object(name).get_component<engine::AudioSource>()->clip;
    }
    // The department list's rows that show one of the trip's other departments.
    int listed_others(std::string_view here) {
        int n = 0;
        for (const char* panel : {"panel_0", "panel_1", "panel_2", "panel_3", "panel_4"}) {
            engine::Object& p = object(panel);
            if (!p.active_in_hierarchy()) continue;
            const engine::Sprite* shown =
                p.child(0)->get_component<engine::SpriteRenderer>()->sprite;
            // A row adds 1 only for an active department with the same picture that is not the one
            // being visited. A row showing the department itself adds nothing and so lowers the
            // total.
            for (const lvlDetails& d : trip().lvl_details)
                n += d.active && d.img == shown && scr_level_ctrl::level_name_of(d) != here;
        }
        return n;
    }
    // The pictures of the floor cart's goods slots, in order.
    std::vector<const engine::Sprite*> cart_pictures() {
        std::vector<const engine::Sprite*> out;
        // Slots without a sprite are left out, so the result is as long as the number of goods
        // shown.
        for (auto* r : object("Player_Trolly").get_components_in_children<engine::SpriteRenderer>())
            if (r->object().name() == "item" && r->sprite) out.push_back(r->sprite);
        return out;
    }
};

// What a department showed for its finished good, noted before its scene is left. The pointers are
// compared with the cart's and are not owned.
struct Good {
    const engine::Sprite* sprite;
    const engine::AudioClip* clip;
};

// Cone 1, flavour 2 (chocolate), syrup 0, the chocolate chips: the chocolate wafer comes too.
Good make_an_ice_cream(Child& c) {
    SCOPED_TRACE("ice cream");
    EXPECT_EQ(c.h().times_played("audio/icecream/pick_cone.ogg"), 1)
        << "the first row is not spoken";
    struct Step {
        const char* row;
        const char* voice;
        int option;
        const char* picture;  // the picture the step adds, and its sprite
        const char* sprite;
    };
    // The option is the button's number within its row and differs from the picture's number:
    // option 2 of the flavours gives flavour_08.
    const Step steps[] = {{"base_row", "pick_cone", 1, "base", "base_01"},
                          {"flavour_row", "pick_flavour", 2, "flavour", "flavour_08"},
                          {"syrup_row", "pick_syrup", 0, "syrup", "syrup_27"},
                          {"topping_row", "pick_topping", 1, "topping", "topping_28"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        // Without this wait the tap would come while the row is still sliding in and not yet
        // taking touches.
        c.h().step(testing_support::frames(0.6f));  // the row slides in, then takes taps
        EXPECT_TRUE(c.object(s.row).active_in_hierarchy());
        EXPECT_GE(c.h().times_played(std::string("audio/icecream/") + s.voice + ".ogg"), 1);
        c.tap("option_" + std::to_string(s.option));
        c.h().step(2);
        EXPECT_FALSE(c.object(s.row).active_in_hierarchy());
        const engine::Sprite* shown = c.sprite_of(s.picture);
        // A missing sprite is compared as an empty name, so the check fails with a message and
        // does not read through null.
        EXPECT_EQ(shown ? shown->name : "", s.sprite);
    }
    // No step chose this picture; it follows from the choices made.
    EXPECT_EQ(c.sprite_of("wafer")->name, "topping_32");
    // The pack is looked for with find first, so one that is not there yet only means waiting
    // longer.
    c.run_until(
        "the ice cream is packed",
        [&] { return c.find("pack") && c.object("pack").active_in_hierarchy(); },
        testing_support::frames(3));
    // The number matches flavour_08 from the second step: the pack goes by the flavour.
    const engine::Sprite* packed = c.sprite_of("pack");
    EXPECT_EQ(packed ? packed->name : "", "pack_08") << "the pack is not the chocolate one";
    EXPECT_FALSE(c.object("flavour").active_in_hierarchy()) << "the pack shows over the ice cream";
    // The height is kept when the pack appears, and 1.7 seconds later it must be more than 1 unit
    // lower.
    const float shown_at = c.object("pack").position().y;
    c.h().run_seconds(1.7f);
    EXPECT_LT(c.object("pack").position().y, shown_at - 1) << "then it is set on the counter";
    return {packed, c.clip_of("aud_pack")};
}

// Sponge 2 dragged onto the stand, cream 1 tapped, topping 3 with its ring dragged (after a
// drag that misses the stand and glides back), box 1 tapped.
Good make_a_cake(Child& c) {
    SCOPED_TRACE("cake");
    // The layer is a full path because three of the steps name their picture object just layer,
    // and only the parent tells them apart.
    struct Step {
        const char* choice;
        const char* voice;
        const char* layer;
        const char* sprite;
        bool dragged;
    };
    const Step steps[] = {
        {"bases_2", "pick_cake", "/cake/base_step/layer", "base_02", true},
        {"creams_1", "pick_cream", "/cake/cream_step/layer", "cream_01", false},
        {"toppings_3", "pick_topping", "/cake/topping_step/layer", "topping_03", true},
        {"boxes_1", "pick_box", "/pack_step/box", "packing_01", false}};
    // The sprite stays null until the box is placed. If a layer is missing, this is what goes
    // back, and the test stops on the null sprite.
    const Good good{nullptr, c.clip_of("aud_pack")};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.choice);
        c.h().run_seconds(1.4f);  // the shelf slides in with the step's choices
        EXPECT_EQ(c.h().times_played(std::string("audio/cake/") + s.voice + ".ogg"), 1);
        EXPECT_TRUE(c.object("drag_hint").active_self()) << "a hand shows where the choices go";
        if (std::string(s.choice) == "toppings_3") {
            // The topping is first dropped on the list frame and not on the stand. It must be back
            // within 0.01 of its start after a second, with the layer still hidden, before the
            // real drag is made.
            const engine::Vec3 home = c.object(s.choice).position();
            c.drag(s.choice, "list_frame");
            c.h().run_seconds(1);
            EXPECT_LT((c.object(s.choice).position() - home).length(), 0.01f) << "it glides back";
            EXPECT_FALSE(c.object("topping_step").find_child("layer")->active_self())
                << "a drop beside the stand places nothing";
        }
        if (s.dragged)
            c.drag(s.choice, "stand");
        else
            c.tap(s.choice);
        c.h().step(2);
        const std::string path = s.layer;
        // Splits the path at its second slash. In /cake/base_step/layer that slash is at index 5,
        // so the root is cake and the rest is base_step/layer.
        engine::Object* root = c.find(path.substr(1, path.find('/', 1) - 1));
        engine::Object* layer =
            root ? root->find_path(path.substr(path.find('/', 1) + 1)) : nullptr;
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // added by hand and the function left.
        if (!layer) {
            ADD_FAILURE() << "no " << s.layer;
            return good;
        }
        auto* r = layer->get_component<engine::SpriteRenderer>();
        EXPECT_EQ(r->sprite ? r->sprite->name : "", s.sprite);
        // This one choice fills two places, the layer checked above and the rounds, which have a
        // picture of their own.
        if (std::string(s.choice) == "toppings_3") {
            auto* rounds =
                root->find_path("topping_step/rounds")->get_component<engine::SpriteRenderer>();
            EXPECT_EQ(rounds->sprite ? rounds->sprite->name : "", "topping_07");
        }
        // The box is the last step, and its picture is the one expected in the cart.
        if (std::string(s.choice) == "boxes_1") return {r->sprite, good.clip};
    }
    return good;
}

TEST(IceCreamCakePlay, AnIceCreamAndACakeFromTheFloorEndInTheCart) {
    Child c;
    ASSERT_TRUE(c.h()->scenes().load_now("0_PlayGameScene"));
    c.h().step();
    c.tap("btn_play");
    ASSERT_TRUE(c.run_until(
        "play opens the floor", [&] { return c.in_scene(floor_scene); },
        testing_support::frames(10)));
    c.h().step();
    // The rest of the test needs both departments listed, so a seed that draws another list is
    // reported here and not as a door that stays shut.
    ASSERT_TRUE(c.record(ice_cream) && c.record(ice_cream)->active)
        << "seed no longer lists the ice cream";
    ASSERT_TRUE(c.record(cake) && c.record(cake)->active) << "seed no longer lists the cake";
    c.tap("Cart_1");
    ASSERT_TRUE(c.run_until(
        "the shopping list goes away", [&] { return c.object("Button_R").active_in_hierarchy(); },
        testing_support::frames(8)));

    ASSERT_TRUE(c.enter(ice_cream, "Level_IceCream"));
    c.h().step();
    EXPECT_EQ(c.listed_others(ice_cream), 5);
    const Good ice = make_an_ice_cream(c);
    ASSERT_TRUE(c.back_on_the_floor(10));
    ASSERT_EQ(c.trip().cart_item.size(), 1u);
    EXPECT_EQ(c.trip().cart_item[0].img, ice.sprite);
    EXPECT_FLOAT_EQ(c.trip().cart_item[0].size, 0.2f);
    EXPECT_EQ(c.trip().cart_item[0].aud, ice.clip);
    EXPECT_TRUE(c.record(ice_cream)->finish);
    c.h().run_seconds(2);
    EXPECT_EQ(c.cart_pictures(), std::vector<const engine::Sprite*>{ice.sprite});

    ASSERT_TRUE(c.enter(cake, "Level_Cake"));
    c.h().step();
    EXPECT_EQ(c.listed_others(cake), 5);
    // The sign in the shop and the trip's record must point to the same sprite.
    EXPECT_EQ(c.object("cake_sign").get_component<engine::Image>()->sprite, c.record(cake)->img)
        << "the shop's sign is not the trip's cake picture";
    const Good box = make_a_cake(c);
    ASSERT_NE(box.sprite, nullptr);
    // Checked while still in the cake shop: the good is added on packing, not on the way out.
    ASSERT_EQ(c.trip().cart_item.size(), 2u) << "the cake is not in the cart as it is packed";
    c.h().run_seconds(1);
    EXPECT_EQ(c.find("shelf"), nullptr) << "the shelf stays after packing";
    // The packed cake, tapped, takes the child on at once.
    c.tap("box");
    // One second is enough only because of the tap; the ice cream, left to end by itself, was
    // given ten.
    ASSERT_TRUE(c.back_on_the_floor(1));
    const CartItem& cake_item = c.trip().cart_item[1];
    EXPECT_EQ(cake_item.img, box.sprite);
    EXPECT_FLOAT_EQ(cake_item.size, 0.5f);
    EXPECT_EQ(cake_item.aud, box.clip);
    EXPECT_TRUE(c.record(cake)->finish);
    // Both finished marks must be set, and no other department may have one.
    for (const lvlDetails& d : c.trip().lvl_details) {
        const std::string_view level = scr_level_ctrl::level_name_of(d);
        EXPECT_EQ(d.finish, level == ice_cream || level == cake) << d.name;
    }
    c.h().run_seconds(2);
    // The pushed cart shows the goods in the order they were made, the ice cream before the cake.
    EXPECT_EQ(c.cart_pictures(), (std::vector<const engine::Sprite*>{ice.sprite, box.sprite}));
}

}  // namespace
