// The fast-food kitchen through touches only, once per dish: from the floor through the
// kitchen's door, the dish chosen on the counter, one piece of every ingredient group
// dragged onto the dish in turn, the completion, the loader back, and the packed dish in
// the cart on the floor. Then what a child stumbles on: the recipe panel over the trays, a
// piece taken before its turn.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/kitchen/IsTouchAble.h"
#include "game/kitchen/PizzaController.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/department_visit.h"
#include "tests/support/harness.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;

using testing_support::floor_scene;
// Serves both as the door to enter by and as the level name looked for in the trip's list, so it
// has to match in both places.
constexpr const char* kitchen_door = "food_cabin";

// The key names the dish's object in the scene, its button (choose_pizza for pizza) and the test
// case, so it may hold only characters that are valid in a test name. The groups are numbered from
// 0: a dish with 7 has group_0 to group_6.
struct Dish {
    const char* key;
    int groups;
    const char* packed;  // the picture that goes into the cart
};
const Dish dishes[] = {{"sandwich", 7, "art/kitchen/dish_sandwich.svg"},
                       {"hotdog", 2, "art/kitchen/dish_hotdog.svg"},
                       {"pizza", 6, "art/kitchen/dish_pizza.svg"}};

// The parameter points into dishes, which lives as long as the program, so the pointer stays valid
// however late the test runs.
class KitchenVisit : public ::testing::TestWithParam<const Dish*> {};

// The fill colours an SVG of the content draws with.
std::set<std::string> colours_of(const std::string& content_path) {
    // A file that cannot be opened reads as empty text and gives an empty set.
    std::ifstream file(std::string(MINIMART_CONTENT_DIR) + "/" + content_path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string svg = text.str();
    std::set<std::string> found;
    // Only six-digit colours in double quotes match; fill="none" and three-digit forms are passed
    // over. Letter case is kept, so #FFAA00 and #ffaa00 count as two colours.
    const std::regex fill("fill=\"(#[0-9a-fA-F]{6})\"");
    for (auto m = std::sregex_iterator(svg.begin(), svg.end(), fill); m != std::sregex_iterator();
         ++m)
        found.insert((*m)[1]);
    return found;
}

// Finds the group by the start of its name, since the rest of the name differs from group to
// group. The underscore after the number keeps group 1 from matching a name such as group_10_x.
// Gives null when no child fits.
engine::Object* group_of(testing_support::StoreDriver& store, const char* dish, int g) {
    for (const auto& child : store.object(dish).children())
        if (child->name().rfind("group_" + std::to_string(g) + "_", 0) == 0) return child.get();
    return nullptr;
}

TEST_P(KitchenVisit, ADishMadeByTouchRidesBackToTheFloorInTheCart) {
    const Dish& dish = *GetParam();
    testing_support::Harness h(3);
    testing_support::StoreDriver store(h);
    ASSERT_TRUE(testing_support::enter_department(store, kitchen_door, "Level_Food"));
    h.step(2);
    EXPECT_EQ(h.times_played("audio/kitchen/choose_dish.ogg"), 1) << "the choice is spoken";
    // The list shows the trip's five other departments, each with its picture.
    for (int row = 0; row < 5; ++row) {
        engine::Object& panel = store.object("panel_" + std::to_string(row));
        engine::Object* slot = panel.find_child("slot");
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(panel.active_in_hierarchy()) << row;
        EXPECT_NE(slot->get_component<engine::SpriteRenderer>()->sprite, nullptr) << row;
    }

    store.tap(std::string("choose_") + dish.key);
    h.step(2);
    EXPECT_FALSE(store.object("choice").active_self());
    engine::Object* base = store.object(dish.key).find_child("base");
    ASSERT_NE(base, nullptr);
    for (int g = 0; g < dish.groups; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        engine::Object* group = group_of(store, dish.key, g);
        ASSERT_NE(group, nullptr);
        // The component is looked up afresh on each check, and a group without one counts as not
        // yet having its turn. Dragging before playSeq is set would be a piece taken out of turn,
        // which KitchenOrder below tests.
        ASSERT_TRUE(store.run_until(
            "the group's turn",
            [&] {
                auto* it = group->get_component<IsTouchAble>();
                return it && it->playSeq;
            },
            frames(2)));
        // Goes through all the groups on every turn, so an arrow left on from the last tray fails
        // as well as one missing from this tray. A group with no arrow object counts as not
        // showing one.
        for (int other = 0; other < dish.groups; ++other) {
            engine::Object* arrow = group_of(store, dish.key, other)->find_child("GameObject");
            const bool shown = arrow && arrow->active_in_hierarchy();
            EXPECT_EQ(shown, other == g)
                << "only the tray whose turn it is has its arrow: " << other;
        }
        engine::Object* piece = group->find_child("piece_0");
        ASSERT_NE(piece, nullptr);
        // One piece is enough to finish a group: the next pass waits for the following group's
        // turn without dropping another.
        store.drag(*piece, *base);
        h.step();
        EXPECT_EQ(group->find_child("piece_0"), nullptr) << "the dropped piece went onto the dish";
    }
    // A lower bound: at least one sound per group, so 7 for the sandwich, and further plays are
    // accepted.
    EXPECT_GE(h.times_played("audio/kitchen/place.ogg"), dish.groups);
    // The finished dish is the one made: its picture draws every layer the child put on.
    const std::set<std::string> finished = colours_of(dish.packed);
    // The check goes one way only. Each colour of a layer must occur in the packed picture, while
    // the packed picture may have colours that no layer uses.
    for (const auto& layer : store.object(dish.key).find_child("layers")->children()) {
        const std::string& drawn = layer->get_component<engine::SpriteRenderer>()->sprite->path;
        for (const std::string& colour : colours_of(drawn))
            EXPECT_TRUE(finished.count(colour))
                << dish.packed << " lacks " << colour << " of " << drawn;
    }
    // The cart is looked at while the kitchen is still on screen, before the wait for the floor,
    // so a dish that never gets packed fails here and not as a missing scene change.
    ASSERT_TRUE(store.run_until(
        "the completion puts the dish into the cart",
        [&] { return !store.component<scr_level_ctrl>("level_ctrl").cart_item.empty(); },
        frames(12)));
    EXPECT_EQ(h.times_played("audio/kitchen/mmm.ogg"), 1) << "the cook smells the dish";
    EXPECT_EQ(h.times_played("audio/kitchen/yum.ogg"), 1) << "and likes it as it is packed";
    ASSERT_TRUE(store.run_until(
        "the loader takes the child back to the floor", [&] { return store.in_scene(floor_scene); },
        frames(15)));
    h.step(2);

    // Looked up after the scene change, so what is read is the component found on the floor,
    // showing that the cart's contents came across.
    scr_level_ctrl& trip = store.component<scr_level_ctrl>("level_ctrl");
    ASSERT_EQ(trip.cart_item.size(), 1u);
    EXPECT_EQ(trip.cart_item[0].img, h->assets().sprite(dish.packed));
    EXPECT_EQ(trip.cart_item[0].size, 1.0f);
    // Reads as "if this entry is the kitchen, it is finished"; entries of other departments pass
    // whatever their state.
    for (const lvlDetails& d : trip.lvl_details)
        EXPECT_TRUE(scr_level_ctrl::level_name_of(d) != kitchen_door || d.finish);
    bool in_cart = false;
    for (auto* r :
         store.object("Player_Trolly").get_components_in_children<engine::SpriteRenderer>())
        in_cart |= r->object().name() == "item" && r->sprite == h->assets().sprite(dish.packed);
    EXPECT_TRUE(in_cart) << "the floor's cart shows the dish";
    // Asked last so that it covers the whole visit, the loading of both scenes included.
    for (const char* fault : {"kitchen:", "anim:", "scene:"})
        EXPECT_FALSE(h.logged(fault)) << "the visit logged a fault: " << fault;
}

// The key becomes the end of each test's name, so a failure or a filter names the dish instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Dishes, KitchenVisit,
                         ::testing::Values(&dishes[0], &dishes[1], &dishes[2]),
                         [](const auto& info) { return std::string(info.param->key); });

// The kitchen, entered on a screen of the given size, with the pizza chosen.
struct PizzaKitchen {
    testing_support::Harness h{3};
    testing_support::StoreDriver store{h};

    explicit PizzaKitchen(engine::Vec2 screen = {1024, 768}) {
        // The size is set before the kitchen is entered, so the scene is laid out for that screen
        // from its first frame.
        h.backend().set_screen_size(screen);
        EXPECT_TRUE(testing_support::enter_department(store, kitchen_door, "Level_Food"));
        h.step(2);
        store.tap("choose_pizza");
        h.step(2);
    }
};

class RecipePanel : public ::testing::TestWithParam<engine::Vec2> {};

TEST_P(RecipePanel, ComesInAfterTheChoiceAndEachHintPressWithoutCoveringATrayNorDoesTheList) {
    PizzaKitchen k(GetParam());
    testing_support::StoreDriver& store = k.store;
    const engine::UiRect& panel = store.component<engine::UiRect>("hint_panel");
    // Collected once for both watches and the list check. It takes in every renderer under the six
    // groups, including those switched off at the moment, which is why each use tests
    // active_in_hierarchy first.
    std::vector<const engine::SpriteRenderer*> on_trays;
    for (int g = 0; g < 6; ++g)
        for (auto* r :
             group_of(store, "pizza", g)->get_components_in_children<engine::SpriteRenderer>())
            on_trays.push_back(r);
    // Steps through 5.5 seconds one frame at a time, since the panel could cover a tray only while
    // it slides. The flag starts false on every call, so the panel has to be seen on screen after
    // the choice and again after the hint press.
    auto watch_for = [&](const char* when) {
        SCOPED_TRACE(when);
        bool came_in = false;
        for (int f = 0; f < frames(5.5f); ++f) {
            k.h.step();
            const engine::Rect p = panel.screen_rect();
            // Screen y grows downwards, so the panel is in view once its top edge is above the
            // bottom of the screen: on a screen 720 high, 719 counts and 720 does not.
            came_in |= p.y < GetParam().y;
            for (const engine::SpriteRenderer* r : on_trays) {
                if (!r->object().active_in_hierarchy()) continue;
                const engine::Rect b = r->bounds();
                // In the world y grows upwards and a renderer's bounds start at their lower edge,
                // so the top of the picture is y plus height.
                const engine::Vec2 top_left = store.screen_of_world({b.x, b.y + b.height});
                const engine::Vec2 top_right =
                    store.screen_of_world({b.x + b.width, b.y + b.height});
                // Covered means the food's top edge is lower than the panel's and the two overlap
                // sideways. With a panel at x 300, y 600 and 400 wide, food from x 650 to 720 with
                // its top at 620 is covered; with its top at 590 it still shows above the panel
                // and is not.
                const bool covered =
                    top_left.y > p.y && top_right.x > p.x && top_left.x < p.x + p.width;
                EXPECT_FALSE(covered) << r->object().name() << " under the panel at frame " << f;
                // Leaves the watch at the first covered piece, so one overlap does not repeat its
                // failure for every remaining frame.
                if (covered) return;
            }
        }
        EXPECT_TRUE(came_in) << "the recipe showed";
    };
    watch_for("after the choice");
    store.tap("hint_button");
    watch_for("after a hint press");
    // Nor does the list board at the left of the view hide any food.
    const engine::Rect board =
        store.object("list_frame").get_component<engine::SpriteRenderer>()->bounds();
    // Both boxes are in world units, so no conversion to the screen is needed here: the food's
    // left edge must lie beyond the board's right edge.
    for (const engine::SpriteRenderer* r : on_trays) {
        if (!r->object().active_in_hierarchy()) continue;
        EXPECT_GT(r->bounds().x, board.x + board.width) << r->object().name() << " under the list";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RecipePanel,
                         ::testing::Values(engine::Vec2{1280, 720}, engine::Vec2{1024, 768}),
                         [](const auto& info) {
                             // The casts give names such as 1280x720. Without them a
                             // floating-point size would bring a decimal point, which a test name
                             // cannot hold.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

TEST(KitchenOrder, APieceTakenBeforeItsTurnOrOnlyTappedGlidesBackWithAVisibleAndSpokenCue) {
    PizzaKitchen k;
    testing_support::StoreDriver& store = k.store;
    engine::Object* first = group_of(store, "pizza", 0);
    // The pizza must be waiting for group 0 before the olive of group 3 is tried, otherwise the
    // refusal would not show that the order is kept.
    ASSERT_TRUE(store.run_until(
        "the cheese's turn", [&] { return first->get_component<IsTouchAble>()->playSeq; },
        frames(2)));
    engine::Object* olive = group_of(store, "pizza", 3)->find_child("piece_0");
    // A copy taken before the drag, to compare with once the olive has glided back.
    const engine::Vec3 home = olive->position();
    store.drag(*olive, *store.object("pizza").find_child("base"));
    k.h.step();
    // _state is read as a count of the steps done: 0 while nothing has gone on, 1 after the first
    // right piece at the end.
    EXPECT_EQ(PizzaController::_state, 0) << "out of turn, nothing goes on the pizza";
    EXPECT_EQ(k.h.times_played("audio/kitchen/not_yet.ogg"), 1) << "the voice says what first";
    EXPECT_TRUE(first->get_component<engine::Animator>()->is_in_state("x"))
        << "the cheese, whose turn it is, wiggles at once";
    k.h.run_seconds(0.5f);
    EXPECT_EQ(olive->position(), home) << "the olive is back on its tray";
    // This line may have been spoken before, so the test compares with the count so far and not
    // with a fixed number.
    const int said = k.h.times_played("audio/kitchen/choose_in_order.ogg");
    store.tap(*first->find_child("piece_0"));
    k.h.step();
    EXPECT_EQ(k.h.times_played("audio/kitchen/choose_in_order.ogg"), said + 1)
        << "the right piece only tapped: the voice says to drag it onto the plate";
    // Gives the tapped piece time to glide home before it is picked up again. Finding piece_0
    // still in its group also shows that the tap did not put it on the pizza.
    k.h.run_seconds(0.5f);
    store.drag(*first->find_child("piece_0"), *store.object("pizza").find_child("base"));
    k.h.step();
    EXPECT_EQ(PizzaController::_state, 1) << "the right piece still goes on";
}

// The jars, cups and bottles on the counter look like things to touch; each one shown with the
// dish answers a tap with a wobble and a sound, then stands as it was.
TEST(KitchenCounter, EveryPropOnTheCounterWobblesAndSoundsWhenTapped) {
    PizzaKitchen k;
    testing_support::StoreDriver& store = k.store;
    int shown = 0;
    for (const auto& child : store.object("boxes").children()) {
        engine::Object& prop = *child;
        // The props that belong to other dishes are children of the same object but switched off,
        // so they are skipped and not counted.
        if (!prop.active_in_hierarchy()) continue;
        SCOPED_TRACE(prop.name());
        ++shown;
        // Every prop plays the same sound, so the count is taken anew before each tap.
        const int sounded = k.h.times_played("audio/ui/tap.ogg");
        store.tap(prop);
        k.h.step(2);
        const auto* wobble = prop.get_component<engine::Animator>();
        ASSERT_NE(wobble, nullptr) << "a prop with nothing to answer a tap is a decoy";
        EXPECT_TRUE(wobble->is_in_state("x"));
        // Two frames after the tap the wobble must be under way; 0.6 seconds later the rotation
        // must be exactly 0 again, not just close to it.
        EXPECT_NE(prop.rotation(), 0.0f) << "it moves where the finger was";
        EXPECT_EQ(k.h.times_played("audio/ui/tap.ogg"), sounded + 1);
        k.h.run_seconds(0.6f);
        EXPECT_EQ(prop.rotation(), 0.0f) << "and stands still again";
    }
    // The exact number also keeps the loop honest: with no prop shown, the checks above would not
    // run at all and the test would pass empty.
    EXPECT_EQ(shown, 8) << "five props every dish shows and one of each of the three variants";
}

}  // namespace
