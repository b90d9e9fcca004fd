// The make-up department in its scene: the layout, the areas and the colour buttons, the
// default colour, the wrong-choice doll, and the steps that end the department once.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/makeup/Touchup_Mode.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;

// These are object names looked up in the scene, so they must match it letter for letter, odd
// spelling and spaces included.
constexpr const char* lips = "doli makeup_face_lips00";
constexpr const char* lash_l = "DoliLeftEyelash_face_lash00";
constexpr const char* lash_r = "DoliRightEyelash_face_lash00";

// Turns 0 to 255 channels into the engine's 0 to 1 floats with full alpha; 51, for example,
// becomes 0.2. The tests compare the results with EXPECT_EQ, so the division has to stay in float.
engine::Color rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Opens the make-up scene as part of a trip. The trip controller is made before the scene is
// loaded and is read again after it, so it has to outlive the change of scene.
class MakeupScene : public testing_support::StoreDriver {
  public:
    // The seed decides which wall layout is drawn. Tests that don't care about the layout use the
    // default, so they run the same way each time.
    explicit MakeupScene(std::uint32_t seed = 1) : StoreDriver(seed) {
        trip_ = world().create_object("level_ctrl").add_component<scr_level_ctrl>();
        harness().step();
        lvlDetails record;
        record.name = "img_COSMETICS_cabin-01";
        record.active = true;
        // This becomes lvl_details[0], the record whose finish flag the end of the department is
        // expected to set.
        trip_->lvl_details.push_back(record);
        EXPECT_TRUE(world().scenes().load_now("Cosmetics_"));
        harness().step();
    }
    Touchup_Mode& makeup() { return component<Touchup_Mode>("makeup_ctrl"); }
    engine::Color colour_of(const char* part) {
        return component<engine::SpriteRenderer>(part).material_color;
    }
    // A tap, and the frames its bindings and the animators take to answer it.
    void touch(const char* name) {
        tap(name);
        harness().step(3);
    }
    scr_level_ctrl& trip() { return *trip_; }

  private:
    // Not owned here: the component belongs to the object created in the world.
    scr_level_ctrl* trip_ = nullptr;
};

}  // namespace

// Builds the whole scene once per seed. Sixteen fixed seeds give a repeatable set of draws, and
// all four layouts must turn up among them.
TEST(MakeupLayout, OneOfFourLayoutsShowsItsWallAndMirrorAndHidesThePlainWall) {
    bool seen[4] = {};
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        MakeupScene s(seed);
        int shown = -1, count = 0;
        for (int k = 1; k <= 4; ++k) {
            const bool wall = s.object("wall_" + std::to_string(k)).active_self();
            EXPECT_EQ(wall, s.object("mirror_" + std::to_string(k)).active_self()) << k;
            // The comma keeps both assignments under the if. Names count from 1 and seen from 0,
            // so wall_3 is stored as index 2. If two walls showed, shown would keep the later one
            // and the count check would fail.
            if (wall) shown = k - 1, ++count;
        }
        EXPECT_EQ(count, 1) << "seed " << seed;
        EXPECT_FALSE(s.object("wall_plain").active_self());
        if (shown >= 0) seen[shown] = true;
    }
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(seen[k]) << "layout " << k + 1 << " never drawn";
}

TEST(MakeupColours, AColourButtonColoursTheSideOfTheAreaChosenLast) {
    const engine::Color lash_start{0x5a / 255.0f, 0x3a / 255.0f, 0x2a / 255.0f, 1};
    const engine::Color white{1, 1, 1, 1};
    MakeupScene s;
    // Nothing chosen: a colour button changes nothing.
    s.makeup().ChangeColor();
    s.makeup().color_ChangeRight4right();
    s.makeup().Dflt_Color();
    EXPECT_EQ(s.colour_of(lips), white);
    EXPECT_EQ(s.colour_of("Cheek_L"), white);
    EXPECT_EQ(s.colour_of(lash_r), lash_start);

    // A null tool keeps the area chosen by an earlier row, so the rows depend on their order and
    // can't be shuffled or run alone.
    struct Step {
        const char* tool;    // the area chosen, by its tool
        const char* button;  // the colour button tapped
        const char* part;    // what it colours
        engine::Color colour;
    };
    // The row for col_cheeks_R2 has no tool, so it relies on the blush from the row before and
    // must colour Cheek_R while Cheek_L keeps its colour.
    const Step steps[] = {
        {"tool_lipstick", "col_lips_L2", lips, rgb(184, 52, 243)},
        {nullptr, "col_lips_L4", lips, rgb(255, 0, 164)},
        {"tool_blush", "col_cheeks_L3", "Cheek_L", rgb(234, 101, 106)},
        {nullptr, "col_cheeks_R2", "Cheek_R", rgb(241, 142, 97)},
        {"tool_mascara", "col_lashes_L1", lash_l, rgb(253, 170, 249)},
        {nullptr, "col_lashes_R4", lash_r, rgb(184, 152, 249)},
        // Back to the lips after the others: the left buttons colour the lips again.
        {"tool_lipstick", "col_lips_L1", lips, rgb(251, 51, 51)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        if (step.tool) s.touch(step.tool);
        // Read after the tool and before the button, so that a difference found below can only
        // come from the button tap.
        const engine::Color cheek_l = s.colour_of("Cheek_L"), lash = s.colour_of(lash_l);
        s.touch(step.button);
        EXPECT_EQ(s.colour_of(step.part), step.colour);
        // The part this step is meant to colour is left out of the check. For other steps the left
        // cheek, and likewise the left lash below, must be as it was.
        if (std::string_view(step.part) != "Cheek_L") {
            EXPECT_EQ(s.colour_of("Cheek_L"), cheek_l);
        }
        if (std::string_view(step.part) != lash_l) {
            EXPECT_EQ(s.colour_of(lash_l), lash);
        }
    }
    // The last row went back to the lips, so they are the chosen area here. The left cheek still
    // has the colour given by the third row.
    s.touch("col_default");
    EXPECT_EQ(s.colour_of(lips), white);
    EXPECT_EQ(s.colour_of("Cheek_L"), rgb(234, 101, 106)) << "the default is the lips' only";
}

// Follows one area through its whole cycle: choosing the tool sets "put" on the doll and her
// parts, a colour brings out the ok button, and tapping that clears "put" and counts one step.
TEST(MakeupColours, ChoosingAnAreaPutsTheDollInHerPoseAndAFinishedStepTakesHerOutOfIt) {
    MakeupScene s;
    s.touch("tool_blush");
    for (const char* part : {"Dolly_Character", lips, lash_l, lash_r})
        EXPECT_TRUE(s.component<engine::Animator>(part).get_bool("put")) << part;
    EXPECT_TRUE(s.object("pal_cheeks").active_self());
    EXPECT_FALSE(s.object("pal_lips").active_self());
    EXPECT_FALSE(s.object("ok_cheeks").active_self()) << "done only once coloured";
    s.touch("col_cheeks_L1");
    ASSERT_TRUE(s.object("ok_cheeks").active_self());
    s.touch("ok_cheeks");
    for (const char* part : {"Dolly_Character", lips, lash_l, lash_r})
        EXPECT_FALSE(s.component<engine::Animator>(part).get_bool("put")) << part;
    EXPECT_TRUE(s.object("done_cheeks").active_self());
    EXPECT_EQ(s.component<SceneChangeWait>("makeup_ctrl").count(), 1);
    int praised = 0;  // the praise takes its turn in a pool of lines
    for (const char* line : {"makeup/great", "praise/super", "praise/great_job"})
        praised += s.harness().times_played(std::string("audio/") + line + ".ogg");
    EXPECT_EQ(praised, 1);
}

// The limit is tried both below and at the number of areas. With 2 it is reached one area early,
// and the third area still counts, so both runs must end with a count of 3 but only one good in
// the cart.
TEST(MakeupSteps, ThreeAreasEndTheDepartmentOnceWithOneGoodAndTheWayBack) {
    for (int limit : {2, 3}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        MakeupScene s;
        s.component<SceneChangeWait>("makeup_ctrl").limit = limit;
        const engine::Object* own_row = s.object("row_0").find_child("item");
        EXPECT_EQ(own_row->get_component<engine::SpriteRenderer>()->sprite,
                  s.world().assets().sprite("art/makeup/makeup_bag.svg"))
            << "the list shows the make-up's own task";
        EXPECT_FALSE(s.object("tick_0").active_self());
        for (const char* area : {"lips", "cheeks", "lashes"}) {
            // Lips go with the lipstick, cheeks with the blush, and what remains, the lashes, with
            // the mascara.
            const std::string tool = std::string(area) == "lips"     ? "tool_lipstick"
                                     : std::string(area) == "cheeks" ? "tool_blush"
                                                                     : "tool_mascara";
            s.touch(tool.c_str());
            // The temporary string lives until the end of the full expression, so its c_str()
            // stays valid for the whole of touch. Keeping that pointer in a variable for later use
            // would leave it dangling.
            s.touch(("col_" + std::string(area) + "_L2").c_str());
            s.touch(("ok_" + std::string(area)).c_str());
            // Calls the handler directly, right after the ok button has been tapped for the same
            // area, so the count must stay at one per area.
            s.makeup().fn();  // a second tap of done: the step counts once
        }
        EXPECT_EQ(s.component<SceneChangeWait>("makeup_ctrl").count(), 3);
        // The ending is checked in stages: finish and the cart after 1.6 s, then the ticks and the
        // party sound after 1 s more, and only then the exit loader.
        s.harness().run_seconds(1.6f);
        EXPECT_TRUE(s.object("finish").active_self());
        ASSERT_EQ(s.trip().cart_item.size(), 1u) << "one good, however many steps";
        EXPECT_EQ(s.trip().cart_item[0].img,
                  s.world().assets().sprite("art/makeup/makeup_bag_cart.svg"));
        EXPECT_FLOAT_EQ(s.trip().cart_item[0].size, 0.5f);
        EXPECT_TRUE(s.trip().lvl_details[0].finish);
        s.harness().run_seconds(1);
        EXPECT_TRUE(s.object("Tic").active_self());
        EXPECT_TRUE(s.object("tick_0").active_self()) << "the list ticks the make-up";
        EXPECT_EQ(s.harness().times_played("audio/shelf/party.ogg"), 1);
        ASSERT_TRUE(s.run_until(
            "the exit loader shows",
            [&] { return s.object("loader_screen").active_in_hierarchy(); }, frames(4)));
        // Looked up only once the loader is showing, and before the wait for the next scene, which
        // takes this scene's objects away.
        EXPECT_EQ(s.world().find("LoaderBg")->get_component<engine::Image>()->sprite,
                  s.world().assets().sprite("art/loader/loader_bg_makeup.svg"))
            << "the way back shows the make-up's own loader picture";
        ASSERT_TRUE(s.run_until(
            "the loader takes the child back",
            [&] { return s.in_scene("Cart_Selection+MainLevel"); }, frames(6)));
    }
}

// The lips are coloured first so the test can tell that the doll who comes back is the one who
// left, not a freshly reset one.
TEST(MakeupWrong, AWrongToolSwapsTheDollForTheWrongDollWithVoicesAndGivesHerBack) {
    MakeupScene s;
    s.touch("tool_lipstick");
    s.touch("col_lips_L3");
    const engine::Color coloured = s.colour_of(lips);
    s.touch("tool_roller");
    // One frame on top of the three that touch runs, before the swap of dolls is checked.
    s.harness().step();
    EXPECT_TRUE(s.object("WrongDollyyy").active_self());
    EXPECT_FALSE(s.object("Dolly_Character").active_self());
    EXPECT_FALSE(s.object("pal_lips").active_self());
    s.harness().run_seconds(2.6f);
    EXPECT_EQ(s.harness().times_played("audio/makeup/oh_no.ogg"), 1);
    EXPECT_EQ(s.harness().times_played("audio/makeup/we_dont.ogg"), 1);
    EXPECT_EQ(s.harness().times_played("audio/makeup/try_again.ogg"), 1);
    ASSERT_TRUE(s.run_until(
        "the doll comes back", [&] { return s.object("Dolly_Character").active_self(); },
        frames(1.5f)));
    EXPECT_FALSE(s.object("WrongDollyyy").active_self());
    for (const char* part : {lips, lash_l, lash_r})
        EXPECT_TRUE(s.object(part).active_in_hierarchy());
    EXPECT_EQ(s.colour_of(lips), coloured) << "her make-up is kept";
    EXPECT_EQ(s.component<SceneChangeWait>("makeup_ctrl").count(), 0);

    // A second wrong choice plays it again.
    s.touch("tool_glue");
    s.harness().run_seconds(1);
    // Play counts add up over the test, so 2 means one play for the roller and one for the glue.
    EXPECT_EQ(s.harness().times_played("audio/makeup/we_dont.ogg"), 2);
}

TEST(MakeupWrong, AMakeUpPickedWhileTheWrongDollTalksStillColoursAndOnlyAColouredStepCounts) {
    MakeupScene s(2);
    s.touch("tool_roller");
    ASSERT_FALSE(s.object("Dolly_Character").active_self());
    // The doll is hidden during these three taps, yet the choice, the colour and the step must all
    // register. The colour itself is read only after she is back.
    s.touch("tool_lipstick");
    s.touch("col_lips_L2");
    s.touch("ok_lips");
    EXPECT_EQ(s.component<SceneChangeWait>("makeup_ctrl").count(), 1);
    ASSERT_TRUE(s.run_until(
        "the doll comes back", [&] { return s.object("Dolly_Character").active_self(); },
        frames(4)));
    EXPECT_EQ(s.colour_of(lips), rgb(184, 52, 243)) << "her lips wear the colour picked";

    // A done tap with no colour on the area is no step.
    s.touch("tool_mascara");
    // Calls the handler directly because the ok button shows only once an area has a colour. The
    // count stays at the 1 earned by the lips.
    s.makeup().fn();
    EXPECT_EQ(s.component<SceneChangeWait>("makeup_ctrl").count(), 1);
}

// Opened, the scene points at the first make-up to take and keeps pointing until the child
// takes it: nothing else shows where to start.
TEST(MakeupGuide, TheFirstMakeUpIsPointedAtFromTheStartUntilTaken) {
    MakeupScene s;
    const auto pointing = [&](const char* pointer) { return s.object(pointer).active_self(); };
    // The waits add up: the pointer is checked at 1.5 s and again at 7 s, so one that gave up in
    // between would be caught.
    for (float wait : {1.5f, 5.5f}) {
        s.harness().run_seconds(wait);
        EXPECT_TRUE(pointing("next_lips")) << "after another " << wait << " s";
        EXPECT_FALSE(pointing("next_cheeks"));
        EXPECT_FALSE(pointing("next_lashes"));
    }
    EXPECT_EQ(s.harness().times_played("audio/makeup/next_lipstick.ogg"), 0)
        << "the welcome already asks for a make-up";
    s.touch("tool_lipstick");
    EXPECT_FALSE(pointing("next_lips"));
}

// Starts with the cheeks, out of the usual order, to show that the pointer goes by what is left:
// first back to the lips, then past the finished cheeks to the lashes.
TEST(MakeupGuide, AfterEachStepThePointerShowsTheNextMakeUpAndTheTickPulses) {
    MakeupScene s;
    const struct {
        const char *tool, *colour, *ok, *next;
    } steps[] = {{"tool_blush", "col_cheeks_L1", "ok_cheeks", "next_lips"},
                 {"tool_lipstick", "col_lips_L1", "ok_lips", "next_lashes"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tool);
        s.touch(step.tool);
        for (const char* pointer : {"next_lips", "next_cheeks", "next_lashes"})
            EXPECT_FALSE(s.object(pointer).active_self()) << "a chosen make-up needs no pointer";
        s.touch(step.colour);
        // The scale is read just after the button appears, and 0.6 s later it must be more than a
        // tenth larger. The pointer checks above come before the colour tap, while the area is
        // chosen but not done.
        const float rest = s.object(step.ok).transform.scale.x;
        s.harness().run_seconds(0.6f);
        EXPECT_GT(s.object(step.ok).transform.scale.x, rest * 1.1f) << "the tick breathes";
        s.touch(step.ok);
        EXPECT_TRUE(s.object(step.next).active_self());
    }
    // Gives the spoken hint time to play after the last step. The mascara line belongs to that
    // step alone, so it is counted exactly, while the tick line may have come more than once.
    s.harness().run_seconds(1.2f);
    EXPECT_EQ(s.harness().times_played("audio/makeup/next_mascara.ogg"), 1);
    EXPECT_GE(s.harness().times_played("audio/makeup/tap_tick.ogg"), 1);
}

TEST(MakeupGuide, TheLipsHaveOneRowOfFourColoursAndEveryPaletteKeepsItsButtonsApart) {
    MakeupScene s;
    EXPECT_EQ(s.world().find_any("col_lips_R1"), nullptr) << "the lips are one area: one row";
    for (const char* area : {"lips", "cheeks", "lashes"}) {
        SCOPED_TRACE(area);
        std::vector<engine::Vec2> buttons;
        for (const auto& child : s.world().find_any(std::string("pal_") + area)->children())
            if (child->name().starts_with("col_")) buttons.push_back(child->position().xy());
        // The prefix also matches col_default, so the lips come to five with four colours. The
        // other two areas have four buttons for each side, eight in all.
        EXPECT_EQ(buttons.size(), std::string_view(area) == "lips" ? 5u : 8u);
        // Starting j at i + 1 compares each pair once and no button with itself: five buttons give
        // 10 pairs, eight give 28. The distance is between centres.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_GE((buttons[i] - buttons[j]).length(), 0.9f) << i << " and " << j;
    }
}

// The 3.5 s cover the wrong doll's talk and the shrinking that follows. The collider is checked as
// well as the scale, since a thing shrunk to nothing could otherwise still take a tap.
TEST(MakeupWrong, AThingThatIsNoMakeUpIsPutAwayOnceTheDollHasSaidSo) {
    MakeupScene s;
    s.touch("tool_glue");
    s.harness().run_seconds(3.5f);
    EXPECT_LT(s.object("tool_glue").transform.scale.x, 0.01f);
    EXPECT_FALSE(s.component<engine::Collider2D>("tool_glue").enabled());
    EXPECT_TRUE(s.object("Dolly_Character").active_self());
}
