// The dress-up department in its scene: the garment asked for, wrong and right taps, the
// flight onto the figure by kind of garment, the package into the cart and the way back.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/dress/scr_dress_ctrl.h"
#include "game/shelf/scr_blink.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/scratch_content.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;

// Opens Level_Dress with a chosen seed and, unless trip is false, a level_ctrl holding two listed
// departments. The controller is made before the scene loads and must live through the load, since
// the tests read its cart and records afterwards through trip().
class DressScene : public testing_support::StoreDriver {
  public:
    explicit DressScene(std::uint32_t seed = 1, bool trip = true) : StoreDriver(seed) {
        if (trip) {
            auto* ctrl = world().create_object("level_ctrl").add_component<scr_level_ctrl>();
            harness().step();
            // The name carries "img_" in front of the level name, so "cabin" is stored as
            // "img_cabin". The first record is the one this scene finishes; the second is there to
            // show that no other department is marked with it.
            for (const char* level : {"cabin", "cake"}) {
                lvlDetails record;
                record.name = std::string("img_") + level;
                record.img = world().assets().sprite("art/departments/lvl_dress_1.svg");
                record.active = true;
                ctrl->lvl_details.push_back(record);
            }
        }
        EXPECT_TRUE(world().scenes().load_now("Level_Dress"));
        harness().step();
    }
    scr_dress_ctrl& ctrl() { return component<scr_dress_ctrl>("dress_ctrl"); }
    const engine::Sprite* sprite_of(engine::Object& o) {
        return o.get_component<engine::SpriteRenderer>()->sprite;
    }
    // The garment the list asks for.
    engine::Object& target() {
        // The match is by sprite pointer: the list row and the rack garment must show the very
        // same Sprite. If none does, the throw fails the test at once instead of handing back a
        // wrong garment.
        const engine::Sprite* asked = sprite_of(*object("row_0").find_child("item"));
        for (const auto& g : object("btn").children())
            if (sprite_of(*g) == asked) return *g;
        throw std::runtime_error("the list asks for no garment of the rack");
    }
    // Returns the first garment whose address differs from t. As the garment asked for is never
    // the first of the rack, this is the first child whenever t is the target.
    engine::Object& other_than(const engine::Object& t) {
        for (const auto& g : object("btn").children())
            if (g.get() != &t) return *g;
        throw std::runtime_error("a rack of one");
    }
    engine::Animator& figure() { return component<engine::Animator>("player"); }
    bool ticked() { return object("tick_0").get_component<engine::SpriteRenderer>()->enabled(); }
    scr_level_ctrl* trip() { return scr_level_ctrl::find(world()); }
};

}  // namespace

TEST(DressTarget, OneGarmentOfTheRackNeverTheFirstPulsingAtOnce) {
    // The garment is drawn at random, so one seed could avoid the first garment by luck; eight
    // seeds make that unlikely.
    for (std::uint32_t seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        DressScene s(seed);
        engine::Object& t = s.target();
        EXPECT_NE(&t, s.object("btn").children().front().get());
        EXPECT_NE(t.get_component<scr_blink>(), nullptr);
        int pulsing = 0;
        // Each comparison adds 0 or 1, so the sum is the number of garments that pulse, and it
        // must be the target alone.
        for (const auto& g : s.object("btn").children())
            pulsing += g->get_component<scr_blink>() != nullptr;
        EXPECT_EQ(pulsing, 1);
        EXPECT_FALSE(s.ticked());
    }
}

TEST(DressTarget, GarmentsAreWornAtTheHeightOfTheirKind) {
    // "capdress" holds both "cap" and "dress" and must get the dress height, -1.5 and not 2.5, so
    // the order in which kinds are tested matters. "scarf" is of no known kind and stays at 0.
    const struct {
        const char* name;
        float shift;
    } cases[] = {{"dress_pink", -1.5f},
                 {"cap_red", 2.5f},
                 {"shu_boots", -3},
                 {"capdress", -1.5f},
                 {"scarf", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(scr_dress_ctrl::height_on_figure(c.name), c.shift) << c.name;
}

TEST(DressTaps, AWrongGarmentShowsTheCrossAndTheFigureShakesItsHeadForASecond) {
    DressScene s(3);
    engine::Object& wrong_one = s.other_than(s.target());
    s.tap(wrong_one);
    // The cross is moved onto the garment tapped. Only x and y are compared, so its depth is left
    // open.
    EXPECT_EQ(s.object("wrong").position().xy(), wrong_one.position().xy());
    EXPECT_EQ(s.harness().times_played("audio/shelf/wrong.ogg"), 1);
    EXPECT_TRUE(s.figure().get_bool("wrong"));
    // The "wrong" flag is set by the tap itself, but the animator needs a frame before it is in
    // the state "no".
    s.harness().step();
    EXPECT_TRUE(s.figure().is_in_state("no"));
    EXPECT_TRUE(s.ctrl().s_movement.empty());
    // Just over the one second of the answer: the cross is back at its parking place at x -50 and
    // the flag is cleared.
    s.harness().run_seconds(1.05f);
    EXPECT_EQ(s.object("wrong").position(), (engine::Vec3{-50, 0, 0}));
    EXPECT_FALSE(s.figure().get_bool("wrong"));
    EXPECT_FALSE(s.ticked());
    EXPECT_TRUE(s.trip()->cart_item.empty());
}

TEST(DressTaps, TheRightGarmentFliesOntoTheFigurePacksOnceAndLeaves) {
    for (std::uint32_t seed : {1u, 3u, 4u}) {
        DressScene s(seed);
        engine::Object& t = s.target();
        SCOPED_TRACE(t.name());
        // Kept from before the tap, because the same clip must later turn up as the sound of the
        // good in the cart.
        const engine::AudioClip* voice = t.get_component<engine::AudioSource>()->clip;
        engine::Object& img = s.object("img");
        s.tap(t);
        EXPECT_EQ(s.ctrl().s_movement, "to_pos");
        EXPECT_EQ(s.ctrl().s_btn_name, t.name());
        EXPECT_EQ(s.sprite_of(img), s.sprite_of(t));
        EXPECT_EQ(img.transform.scale, t.transform.scale) << "the picture keeps its size";
        // The raycaster is switched off with the first right tap, and the garment's own collider
        // too, which is why the later tap on another garment goes unanswered.
        EXPECT_FALSE(s.component<engine::PhysicsRaycaster2D>("Main Camera").enabled());
        EXPECT_FALSE(t.get_component<engine::BoxCollider2D>()->enabled());
        EXPECT_EQ(s.harness().times_played(voice->path), 1);
        EXPECT_EQ(s.harness().times_played("audio/shelf/whoosh.ogg"), 1);

        engine::Vec2 goal = s.object("player").position().xy();
        // The goal is the figure's place shifted by the kind of garment: a name such as
        // "dress_pink" lands 1.5 below the figure's y, "cap_red" 2.5 above it.
        goal.y += scr_dress_ctrl::height_on_figure(t.name());
        ASSERT_TRUE(s.run_until(
            "the garment reaches the figure", [&] { return s.ctrl().s_movement == "final_scale"; },
            frames(2)));
        EXPECT_EQ(img.position().xy(), goal);
        // The order over the next frames matters: the first ticks the list, empties the flying
        // picture and sets the figure's flag, and only after the second is the worn garment
        // active.
        s.harness().step();
        EXPECT_TRUE(s.ticked());
        EXPECT_EQ(s.sprite_of(img), nullptr);
        EXPECT_TRUE(s.figure().get_bool(t.name()));
        s.harness().step();
        EXPECT_TRUE(s.object("worn_" + t.name()).active_self()) << "the figure has it on";

        // Taps are over: neither another garment nor the same one is answered.
        s.tap(s.other_than(t));
        // A wrong garment would have brought the cross here, so the cross still parked at -50
        // shows that the tap was ignored.
        EXPECT_EQ(s.object("wrong").position().x, -50);

        // After about a second the flag named after the garment is cleared, yet the worn object
        // must stay active, and the package has reached the cart.
        s.harness().run_seconds(1.05f);
        EXPECT_FALSE(s.figure().get_bool(t.name()));
        EXPECT_TRUE(s.object("worn_" + t.name()).active_self()) << "it stays on";
        ASSERT_EQ(s.trip()->cart_item.size(), 1u);
        const CartItem& good = s.trip()->cart_item[0];
        // The cart receives the picture of the package, not that of the garment, together with the
        // garment's own voice.
        EXPECT_EQ(good.img, s.sprite_of(s.object("pack")));
        EXPECT_FLOAT_EQ(good.size, 0.13f);
        EXPECT_EQ(good.aud, voice);
        EXPECT_TRUE(s.trip()->lvl_details[0].finish);
        EXPECT_FALSE(s.trip()->lvl_details[1].finish);
        s.ctrl().fn_chkComplet();  // a second check adds nothing
        EXPECT_EQ(s.trip()->cart_item.size(), 1u);

        // The party has sounded by about 2 seconds after the landing (1.05 + 1.0). Four seconds
        // later, at about 6.05, the loader is still hidden, and it must show within the next half
        // second.
        s.harness().run_seconds(1.0f);
        EXPECT_EQ(s.harness().times_played("audio/shelf/party.ogg"), 1);
        EXPECT_EQ(s.harness().times_played("audio/dress/yippie.ogg"), 1);
        s.harness().run_seconds(4.0f);
        EXPECT_FALSE(s.object("loader_screen").active_self());
        ASSERT_TRUE(s.run_until(
            "the loader shows", [&] { return s.object("loader_screen").active_self(); },
            frames(0.5f)));
        ASSERT_TRUE(s.run_until(
            "back on the floor", [&] { return s.in_scene("Cart_Selection+MainLevel"); },
            frames(2)));
    }
}

TEST(DressCompletion, WithoutAPackageNothingGoesIntoTheCartNoPartyAndTheChildStillGoesBack) {
    DressScene s(2);
    s.world().destroy(s.object("pack"));
    // Lets the removal take effect before the tap, so that the completion check finds no package.
    s.harness().step();
    s.tap(s.target());
    // Long enough to pass the moment, about a second after the landing, when the package would
    // have gone into the cart.
    s.harness().run_seconds(2.5f);
    EXPECT_TRUE(s.ticked());
    EXPECT_TRUE(s.trip()->cart_item.empty());
    EXPECT_FALSE(s.trip()->lvl_details[0].finish) << "not finished without its good";
    EXPECT_TRUE(s.harness().logged("no package picture"));
    ASSERT_TRUE(s.run_until(
        "back on the floor", [&] { return s.in_scene("Cart_Selection+MainLevel"); }, frames(6)));
    EXPECT_EQ(s.harness().times_played("audio/shelf/party.ogg"), 0);
}

TEST(DressTarget, ARackTooSmallForTheListLeavesTheRowEmptyInsteadOfSearchingForEver) {
    testing_support::ScratchContent dir;
    dir.write("scenes/build_list.json", R"({"scenes": ["mini"]})");
    // The smallest scene that leaves nothing to choose: one row to fill and a rack of one garment,
    // which is the first and so may never be asked for. The row must stay without a sprite and the
    // log must say why.
    dir.write("scenes/mini.json", R"({"objects": [
      {"name": "Content", "children": [{"name": "item", "components": [{"type": "SpriteRenderer"}]}]},
      {"name": "btn", "children": [{"name": "only", "components": [{"type": "SpriteRenderer"}]}]},
      {"name": "ctrl", "components": [{"type": "scr_dress_ctrl"}]}]})");
    testing_support::Harness& h = dir.make_harness();
    h->scenes().load_build_list();
    ASSERT_TRUE(h->scenes().load_now("mini"));
    h.step();
    EXPECT_TRUE(h.logged("no free garment"));
    EXPECT_EQ(h->find("item")->get_component<engine::SpriteRenderer>()->sprite, nullptr);
}
