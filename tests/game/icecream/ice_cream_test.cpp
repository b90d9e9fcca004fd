// The ice cream's steps: the choices passed from step to step and the pictures each step
// picks from its folder, the index formulas' switches and a pick outside a folder, the
// sounds, the end of the department with and without a trip, and the small scene helpers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/common/RectTransAfterSomeSec.h"
#include "game/icecream/Cone1.h"
#include "game/icecream/IceBase.h"
#include "game/icecream/IceCream_Topping_Choco.h"
#include "game/icecream/IceFlav.h"
#include "game/icecream/IceSyrupe.h"
#include "game/icecream/IceTop.h"
#include "game/icecream/MovingItem.h"
#include "game/icecream/OnAndOffEvent.h"
#include "game/icecream/SetAndReturnItem.h"
#include "game/icecream/SetNextSpriteBT.h"
#include "game/icecream/SpriteLoc.h"
#include "game/icecream/TurnOffRectCore_IceCream.h"
#include "game/icecream/conetable.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/store_driver.h"

namespace {

// The department as the controller knows it. The matching trip entry carries the same text with
// img_ in front, as the last test of the department's end relies on.
constexpr const char* level = "ice cream cabinet";

// Builds a picture folder's path through SpriteLoc itself, so the tests hand the controller the
// same form of path as that component gives.
std::string folder(const char* name) {
    SpriteLoc loc;
    loc.spriteParentPath = name;
    return loc.spriteLoc();
}

// The controller holds the earlier choice, the current choice and the folder path. A step picture
// reads them when it is first shown, so a test sets the controller, creates the picture, then
// calls show() or shown_name().
struct IceCreamFixture : ::testing::Test {
    testing_support::Harness h;
    // Members are initialised in the order they are declared, so the harness has to stay above the
    // controller object, and that above the component added to it.
    engine::Object& ctrl_object = h->create_object("IceCream_ctrl");
    SetAndReturnItem& ctrl = *ctrl_object.add_component<SetAndReturnItem>();

    IceCreamFixture() {
        ctrl.LevelName = level;
        h.step();
    }

    // A step picture under the controller, hidden until `show`.
    template <class Picture>
    Picture& picture(const char* name) {
        // The object is switched off before the component is added, which leaves time to set the
        // step's own switches before it picks its picture.
        engine::Object& o = h->create_object(name, &ctrl_object);
        o.set_active(false);
        o.add_component<engine::SpriteRenderer>();
        return *o.add_component<Picture>();
    }
    // Switches the step on, runs one frame and returns the sprite it picked, or null when it
    // picked none.
    const engine::Sprite* show(engine::Component& step) {
        step.object().set_active(true);
        h.step();
        return step.object().get_component<engine::SpriteRenderer>()->sprite;
    }
    // An empty name stands for no picture, which lets the wafer check compare against an empty
    // string.
    std::string shown_name(engine::Component& step) {
        const engine::Sprite* s = show(step);
        return s ? s->name : "";
    }
    std::string option_picture(int value) {
        engine::Object& o = h->create_object("option");
        // The button is built while switched off, so its value and its controller are in place
        // before it shows.
        o.set_active(false);
        o.add_component<engine::UiRect>();
        auto* image = o.add_component<engine::Image>();
        auto* option = o.add_component<SetNextSpriteBT>();
        option->_sVal = value;
        option->FuncToSpawnTheItem = &ctrl_object;
        o.set_active(true);  // the button reads the folder as it shows
        return image->sprite ? image->sprite->name : "";
    }
};

// Gives the sprite name for an index, with at least two digits: stem base and index 2 make
// base_02.
std::string entry(const char* stem, int index) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s_%02d", stem, index);
    return buffer;
}

// The scene's order: a base, the flavour buttons and a flavour, the syrup buttons and a
// syrup, the topping buttons and a topping (with the chocolate wafer), then the pack.
TEST_F(IceCreamFixture, EachChoiceReachesTheNextStepsPicturesAndTheirFolders) {
    // Runs all 18 combinations of base, flavour and topping on one controller, in the order a
    // player goes through them. What one step leaves in the controller is what the next one works
    // from, so the order of the calls matters.
    for (int base = 0; base < 3; ++base)
        for (int flavour = 0; flavour < 3; ++flavour)
            for (int topping : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "base " << base << " flavour " << flavour
                                                << " topping " << topping);
                // The syrup is derived instead of looped over, yet all three still occur with each
                // base: base 1 with flavour 2 gives syrup 0.
                const int syrup = (base + flavour) % 3;
                ctrl.SetValue(base);
                ctrl.SetSpritePath(folder("base"));
                EXPECT_EQ(shown_name(picture<IceBase>("base")), entry("base", base));

                ctrl.SetSpritePath(folder("flavour_options"));
                // The options are grouped in threes by base, after three entries that come first:
                // base 2 with flavour 1 gives 3 + 6 + 1 = 10.
                EXPECT_EQ(option_picture(flavour),
                          entry("flavour_options", 3 + 3 * base + flavour));
                // The flavour is handed on as 6, 7 or 8, not 0 to 2, and the later indices are
                // built on that larger number.
                ctrl.SetValueOthers(6 + flavour);
                ctrl.SetSpritePath(folder("flavour"));
                auto& scoop = picture<IceFlav>("flavour");
                // With this switch at 0 the scoop's picture is the current choice alone, so the
                // base has no part in it. It must be set before the picture shows.
                scoop.yesOrno = 0;
                EXPECT_EQ(shown_name(scoop), entry("flavour", 6 + flavour));
                EXPECT_EQ(ctrl.HL_1, 6 + flavour) << "the flavour is the earlier choice now";

                ctrl.SetSpritePath(folder("syrup"));
                // The formula is 3 + 3 x earlier + current, and the earlier choice is now 6 +
                // flavour, which is where 21 comes from. Flavour 1 with syrup 2 gives 3 + 21 + 2 =
                // 26, and the button and the step must agree on it.
                EXPECT_EQ(option_picture(syrup), entry("syrup", 21 + 3 * flavour + syrup));
                ctrl.SetValueOthers(syrup);
                EXPECT_EQ(shown_name(picture<IceSyrupe>("syrup")),
                          entry("syrup", 21 + 3 * flavour + syrup));

                // Choosing a syrup did not replace the earlier choice, so the topping index is
                // still built on the flavour.
                ctrl.SetSpritePath(folder("topping"));
                EXPECT_EQ(option_picture(topping), entry("topping", 21 + 3 * flavour + topping));
                ctrl.SetValueOthers(topping);
                EXPECT_EQ(shown_name(picture<IceTop>("topping")),
                          entry("topping", 21 + 3 * flavour + topping));
                // The wafer appears only with topping 1, at 30, 31 or 32 by flavour; with topping
                // 0 the step leaves its sprite empty.
                EXPECT_EQ(shown_name(picture<IceCream_Topping_Choco>("wafer")),
                          topping == 1 ? entry("topping", 30 + flavour) : "");

                ctrl.SetSpritePath(folder("pack"));
                // The pack uses the same component as the base. It shows the earlier choice, which
                // by now is the flavour, so flavour 1 gives pack_07.
                EXPECT_EQ(shown_name(picture<IceBase>("pack")), entry("pack", 6 + flavour));
                // The step pictures are removed and a frame run before the next combination, so
                // each one starts with new pictures under the controller.
                for (const auto& child : ctrl_object.children()) h->destroy(*child);
                h.step();
            }
    // No index in the whole run may have fallen outside its folder.
    EXPECT_FALSE(h.logged("outside"));
}

TEST_F(IceCreamFixture, TheFormulasSwitchesAndAPickOutsideTheFolder) {
    struct Case {
        const char* what;
        // earlier goes in through SetValue and current through SetValueOthers; switch_value goes
        // to the step's own switch, and the chocolate step takes none.
        int earlier, current, switch_value;
        int expected;  // -1: the picture stays empty, no log; -2: stays empty, logged
    };
    // Worked from current + 3 x earlier + 3. Syrup 6 and 2 give 23, less twelve is 11; topping 7
    // and 0 give 24, less twelve is 12. Topping 8 and 9 give 36, past the end, and syrup 0 and 0
    // less twelve gives -9, before the start. The chocolate step with 6 and 2 has k = 2 + 18 = 20,
    // which matches no wafer.
    const Case cases[] = {
        {"IceFlav on the base: 1 + 3 x 2 + 3", 2, 1, 1, 10},
        {"IceFlav yesOrno 0: the flavour alone", 2, 1, 0, 1},
        {"IceSyrupe Mmmmmm 1: twelve earlier", 6, 2, 1, 11},
        {"IceTop OvO 1: twelve earlier", 7, 0, 1, 12},
        {"IceTop OvO 2: no picture", 7, 0, 2, -1},
        {"IceTop past the folder's end", 8, 9, 0, -2},
        {"IceSyrupe before the folder's start", 0, 0, 1, -2},
        {"IceCream_Topping_Choco k 20: nothing new", 6, 2, 0, -1},
    };
    // One folder serves every case, whichever step is tried, because only the index is under test.
    ctrl.SetSpritePath(folder("topping"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case, or an earlier message about an outside pick would
        // count for a later one.
        h->log().clear();
        ctrl.SetValue(c.earlier);
        ctrl.SetValueOthers(c.current);
        const std::string what = c.what;
        engine::Component* step = nullptr;
        // The start of the text decides which step is built, so it is more than a label: a case
        // whose text begins with none of the three names runs the chocolate step.
        if (what.rfind("IceFlav", 0) == 0) {
            auto& p = picture<IceFlav>("p");
            p.yesOrno = c.switch_value;
            step = &p;
        } else if (what.rfind("IceSyrupe", 0) == 0) {
            auto& p = picture<IceSyrupe>("p");
            p.Mmmmmm = c.switch_value;
            step = &p;
        } else if (what.rfind("IceTop", 0) == 0) {
            auto& p = picture<IceTop>("p");
            p.OvO = c.switch_value;
            step = &p;
        } else {
            step = &picture<IceCream_Topping_Choco>("p");
        }
        const engine::Sprite* shown = show(*step);
        if (c.expected >= 0) {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->name, entry("topping", c.expected));
        } else {
            EXPECT_EQ(shown, nullptr);
        }
        // Tells the two kinds of empty picture apart: a pick outside the folder must be logged, a
        // choice that has no picture must not.
        EXPECT_EQ(h.logged("outside"), c.expected == -2);
        h->destroy(step->object());
        h.step();
    }
}

TEST_F(IceCreamFixture, APictureKeepsWhatItShowedWhenTheChoicesChangeLater) {
    ctrl.SetSpritePath(folder("base"));
    ctrl.SetValue(1);
    auto& base = picture<IceBase>("base");
    const engine::Sprite* first = show(base);
    // The base is already on show, so the new choice must not reach it. The step keeps its own
    // copy of the value and the path, and _bVal still reads 1.
    ctrl.SetValue(2);
    h.step(3);
    EXPECT_EQ(base.object().get_component<engine::SpriteRenderer>()->sprite, first);
    EXPECT_EQ(base._bVal, 1);
    EXPECT_EQ(base._spritePath, folder("base"));
    EXPECT_EQ(base._sprites.size(), 3u);
}

TEST_F(IceCreamFixture, StarsPlayInOrderUntilTheListEndsAndExpressionsAreDrawnFromTheirList) {
    auto* voice = ctrl_object.add_component<engine::AudioSource>();
    ctrl.audioPlay = voice;
    engine::Object& star = h->create_object("star");
    auto* anim = star.add_component<engine::Animator>();
    anim->controller = "anim/icecream_star.json";
    ctrl.animeStar = anim;
    const char* stars[] = {"audio/shelf/star_fx.ogg", "audio/shelf/tick.ogg"};
    // The order of this list is the order in which the stars must sound.
    for (const char* s : stars) ctrl.audioClipForStarFx.push_back(h->assets().clip(s));
    h.step();

    // Each call plays the next clip, so each has been heard exactly once when its turn has passed.
    for (const char* s : stars) {
        ctrl.PlayStar();
        h.step();
        EXPECT_TRUE(anim->is_in_state("StarFX"));
        EXPECT_EQ(h.times_played(s), 1);
    }
    // The total number of sounds is compared, not one clip's count, so a star past the list may
    // not fall back on any other sound either. The index stays at 2, the length of the list.
    const std::size_t sounds = h.backend().played().size();
    ctrl.PlayStar();
    h.step();
    EXPECT_EQ(h.backend().played().size(), sounds) << "a star past the list played";
    EXPECT_EQ(ctrl.i, 2);
    EXPECT_TRUE(h.logged("no star sound 2"));

    ctrl.audioClipForExpression = {h->assets().clip("audio/shelf/cheer.ogg"),
                                   h->assets().clip("audio/shelf/well_done.ogg")};
    // Eight draws from two clips must make eight sounds in all, with both clips among them, so a
    // draw stuck on one entry would fail.
    for (int k = 0; k < 8; ++k) ctrl.PlayAudio__Expression();
    h.step();
    EXPECT_EQ(h.times_played("audio/shelf/cheer.ogg") + h.times_played("audio/shelf/well_done.ogg"),
              8);
    EXPECT_GT(h.times_played("audio/shelf/cheer.ogg"), 0);
    EXPECT_GT(h.times_played("audio/shelf/well_done.ogg"), 0);
}

// The end: the packed ice cream into the cart, the way back shown, the rest hidden.
TEST(IceCreamEnd, ThePackGoesIntoTheCartAndTheWayBackShowsWithOrWithoutATrip) {
    for (bool trip : {true, false}) {
        SCOPED_TRACE(trip);
        testing_support::Harness h;
        scr_level_ctrl* trip_ctrl = nullptr;
        if (trip) {
            trip_ctrl = h->create_object("level_ctrl").add_component<scr_level_ctrl>();
            h.step();
            // The entries are filled in after the controller's first frame, so nothing it does on
            // starting can replace them. The cake is there to show that only this department gets
            // marked as finished.
            trip_ctrl->lvl_details = {{"img_ice cream cabinet", nullptr, true, false},
                                      {"img_cake", nullptr, true, false}};
        }
        // The controller is given no reference to pack or aud_pack, yet the cart item has to carry
        // the sprite of the one and the clip of the other, so both objects must exist before the
        // call.
        engine::Object& pack = h->create_object("pack");
        const engine::Sprite* packed = h->assets().sprite("art/icecream/pack/pack_07.svg");
        pack.add_component<engine::SpriteRenderer>()->sprite = packed;
        engine::Object& aud_pack = h->create_object("aud_pack");
        const engine::AudioClip* clip = h->assets().clip("audio/shelf/tick.ogg");
        aud_pack.add_component<engine::AudioSource>()->clip = clip;
        engine::Object& way_back = h->create_object("way_back");
        way_back.set_active(false);
        engine::Object& counter = h->create_object("counter");
        auto* ctrl = h->create_object("IceCream_ctrl").add_component<SetAndReturnItem>();
        ctrl->LevelName = level;
        // gogogo is what gets shown at the end and nogo lists what gets hidden, so the two start
        // in the opposite state.
        ctrl->gogogo = &way_back;
        ctrl->nogo = {engine::Ref<engine::Object>(&counter)};
        h.step();

        ctrl->SetThisStuffActiveToGoBack();
        EXPECT_TRUE(way_back.active_self());
        EXPECT_FALSE(counter.active_self());
        // Both runs must swap the objects. With a trip the pack also goes into the cart at size
        // 0.2 and the department is finished; without one the missing controller is only logged.
        if (trip) {
            ASSERT_EQ(trip_ctrl->cart_item.size(), 1u);
            EXPECT_EQ(trip_ctrl->cart_item[0].img, packed);
            EXPECT_FLOAT_EQ(trip_ctrl->cart_item[0].size, 0.2f);
            EXPECT_EQ(trip_ctrl->cart_item[0].aud, clip);
            EXPECT_TRUE(trip_ctrl->lvl_details[0].finish);
            EXPECT_FALSE(trip_ctrl->lvl_details[1].finish);
        } else {
            EXPECT_TRUE(h.logged("no trip controller"));
        }
    }
}

TEST_F(IceCreamFixture, TheSwitchOffSilencesEveryOptionHintUnderIt) {
    engine::Object& row = h->create_object("options");
    row.add_component<engine::UiRect>();
    std::vector<RectTransAfterSomeSec*> hints;
    for (const char* name : {"a", "b"}) {
        engine::Object& button = h->create_object(name, &row);
        button.add_component<engine::UiRect>();
        // The hint sits on a child of the button, two levels below the row, so the switch has to
        // search deeper than the row's own children.
        engine::Object& face = h->create_object("face", &button);
        face.add_component<engine::UiRect>();
        hints.push_back(face.add_component<RectTransAfterSomeSec>());
    }
    auto* off = row.add_component<TurnOffRectCore_IceCream>();
    h.step();
    off->TurnOffTheCoreControl();
    for (auto* hint : hints) EXPECT_FALSE(hint->coreEnabled);
}

TEST_F(IceCreamFixture, SmallHelpersHideSlideAndKnockAway) {
    // A list hide by place, with a place past the list logged.
    engine::Object& a = h->create_object("a");
    auto* hide = h->create_object("hider").add_component<OnAndOffEvent>();
    hide->OBJ = {engine::Ref<engine::Object>(&a)};
    // The list holds one object, so place 1 is just past its end: the call must log that and leave
    // the object showing.
    hide->setObjAcive(1);
    EXPECT_TRUE(a.active_self());
    EXPECT_TRUE(h.logged("no object 1"));
    hide->setObjAcive(0);
    EXPECT_FALSE(a.active_self());

    // A stand-in hides itself at once.
    engine::Object& stand_in = h->create_object("stand_in");
    stand_in.add_component<conetable>();
    h.step();
    EXPECT_FALSE(stand_in.active_self());

    // A moving item starts at (-2, -2) and ends exactly on "BasePos".
    h->create_object("BasePos").transform.position = {1.5f, 0.5f, 0};
    engine::Object& item = h->create_object("item");
    item.add_component<MovingItem>()->speed = 4;
    h.step();
    // After one frame the item is still close to its start at x = -2, which shows that it travels
    // instead of jumping to the target about 4.3 units away.
    EXPECT_LT(item.position().x, -1.5f);
    h.run_seconds(2);
    EXPECT_EQ(item.position(), engine::Vec3(1.5f, 0.5f, 0));
}

TEST(IceCreamCone, AGloveTapKnocksTheConeAwayAndATapBesideItLeavesIt) {
    testing_support::Harness h;
    // The driver works on the same harness and turns world positions into screen taps, for which
    // the camera below is set up.
    testing_support::StoreDriver finger(h);
    engine::Object& camera = h->create_object("Main Camera");
    camera.set_tag("MainCamera");
    camera.transform.position = {0, 0, -10};
    camera.add_component<engine::Camera>()->orthographic_size = 5;
    engine::Object& glove = h->create_object("Glove");
    glove.transform.position = {2, 0, 0};
    glove.add_component<engine::BoxCollider2D>()->set_size({1, 1});
    engine::Object& cone = h->create_object("cone");
    cone.add_component<Cone1>()->lifetime = 1;
    h.step();

    finger.tap_at(finger.screen_of_world({-2, 0}));
    // Longer than the cone's lifetime of one second, so a countdown begun at creation, or by the
    // tap beside the glove, would have removed it by now.
    h.run_seconds(1.5f);
    EXPECT_NE(h->find("cone"), nullptr) << "a tap beside the glove knocked the cone";
    finger.tap_at(finger.screen_of_world({2, 0}));
    // 0.5 and then 0.7 seconds bracket the lifetime counted from the tap on the glove: still there
    // at about half a second, gone by 1.2.
    h.run_seconds(0.5f);
    EXPECT_NE(h->find("cone"), nullptr) << "the cone went before its time";
    h.run_seconds(0.7f);
    EXPECT_EQ(h->find("cone"), nullptr);
}

}  // namespace
