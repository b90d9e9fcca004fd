// The cake: each layer shows its step's choice from its folder, the box goes into the cart
// once and puts the cake away, a box showing before any choice adds nothing, the shelf's
// groups, the scene change and the small helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/cake/AudioPlayDelayed.h"
#include "game/cake/CakePackingSetSomethingOnAT.h"
#include "game/cake/CakeScaleAfterSometimeCoreControl.h"
#include "game/cake/CakeScene.h"
#include "game/cake/ChangeItems.h"
#include "game/cake/NewBehaviourScript.h"
#include "game/cake/SelectTheCakeBase.h"
#include "game/cake/SelectTheCakeCream.h"
#include "game/cake/SelectTheCakePacking.h"
#include "game/cake/SelectTheCakeTopping.h"
#include "game/cake/SelectTheCakeToppingRounds.h"
#include "game/cake/SetCake.h"
#include "game/cake/scr_cakeAsign.h"
#include "game/common/ScaleAfterSomeSec.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/store_driver.h"

namespace {

// Builds a cake step and hangs layers under it. A test makes a layer, sets the step's choice and
// then calls shown, because a layer takes the choice up when it is switched on.
struct CakeFixture : ::testing::Test {
    testing_support::Harness h;

    SetCake& step(const char* name) { return *h->create_object(name).add_component<SetCake>(); }
    template <class Layer>
    Layer& layer(SetCake& step) {
        // The layer is a child of its step, since the choice is looked up among the parents. It
        // starts switched off so that nothing is read before the test has chosen.
        engine::Object& o = h->create_object("layer", &step.object());
        o.set_active(false);
        o.add_component<engine::SpriteRenderer>();
        return *o.add_component<Layer>();
    }
    // Switches the layer on, runs one frame and returns its sprite's name. An empty name means
    // that the layer has no sprite.
    std::string shown(engine::Component& layer) {
        layer.object().set_active(true);
        h.step();
        const engine::Sprite* s = layer.object().get_component<engine::SpriteRenderer>()->sprite;
        return s ? s->name : "";
    }
};

// The rounds use the topping pictures four places further on: choice 2 shows topping_06, and
// choice 3 shows topping_07, the last of the eight. With no choice made, the layers fall back to
// picture 0 and the rounds to 4.
TEST_F(CakeFixture, EachLayerShowsItsStepsChoiceAndTheRoundsFourPlacesOn) {
    struct Case {
        int choice;  // -1: no choice made
        const char* base;
        const char* cream;
        const char* topping;
        const char* rounds;
    };
    const Case cases[] = {{2, "base_02", "cream_02", "topping_02", "topping_06"},
                          {3, "base_03", "cream_03", "topping_03", "topping_07"},
                          {-1, "base_00", "cream_00", "topping_00", "topping_04"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        SetCake& s = step("step");
        if (c.choice >= 0) s._SetComponentVal(c.choice);
        EXPECT_EQ(shown(layer<SelectTheCakeBase>(s)), c.base);
        EXPECT_EQ(shown(layer<SelectTheCakeCream>(s)), c.cream);
        EXPECT_EQ(shown(layer<SelectTheCakeTopping>(s)), c.topping);
        auto& rounds = layer<SelectTheCakeToppingRounds>(s);
        EXPECT_EQ(shown(rounds), c.rounds);
        // A later choice leaves a layer already shown as it is.
        s._SetComponentVal(1);
        h.step();
        EXPECT_EQ(rounds.object().get_component<engine::SpriteRenderer>()->sprite->name, c.rounds);
        EXPECT_EQ(rounds._sprites.size(), 8u);
        // The layers are the step's children and go with it, so the next case starts from a new
        // step with no choice.
        h->destroy(s.object());
        h.step();
    }
    // A choice past the folder leaves the layer empty and says so.
    SetCake& s = step("step");
    s._SetComponentVal(7);
    EXPECT_EQ(shown(layer<SelectTheCakeCream>(s)), "");
    EXPECT_TRUE(h.logged("outside \"art/cake/cream\""));
}

// The clip's initialiser already uses the harness, which works because the base fixture is built
// before this struct's own members. The other pointers stay null until box is called, and trip
// stays null without a trip.
struct PackFixture : CakeFixture {
    scr_level_ctrl* trip = nullptr;
    engine::Object* cake = nullptr;
    engine::Object* loader = nullptr;
    const engine::AudioClip* clip = h->assets().clip("audio/shelf/tick.ogg");

    // Returns the box still switched off, so a test can choose first and then start the packing
    // through shown.
    SelectTheCakePacking& box(bool with_trip) {
        if (with_trip) {
            trip = h->create_object("level_ctrl").add_component<scr_level_ctrl>();
            h.step();
            // Assigned after the controller's first frame, so this list replaces whatever starting
            // put there.
            trip->lvl_details = {{"img_cake", nullptr, true, false},
                                 {"img_Veggis", nullptr, true, false}};
        }
        // The packing gets no pointer to this source, so the name must stay as it is for the cart
        // item to carry the clip.
        h->create_object("aud_pack").add_component<engine::AudioSource>()->clip = clip;
        cake = &h->create_object("cake");
        loader = &h->create_object("loader");
        loader->set_active(false);
        SetCake& s = step("pack_step");
        auto& packing = layer<SelectTheCakePacking>(s);
        packing.game = {engine::Ref<engine::Object>(cake)};
        packing.LevelName = "cake";
        packing.loaderObject = loader;
        return packing;
    }
};

TEST_F(PackFixture, TheChosenBoxGoesIntoTheCartOnceThenTheCakeIsPutAwayAndTheChildLeaves) {
    auto& packing = box(true);
    // The choice has to come before shown, as the box goes into the cart in the very frame it
    // appears.
    packing.object().get_component_in_parent<SetCake>()->_SetComponentVal(1);
    EXPECT_EQ(shown(packing), "packing_01");
    ASSERT_EQ(trip->cart_item.size(), 1u);
    EXPECT_EQ(trip->cart_item[0].img->name, "packing_01");
    EXPECT_FLOAT_EQ(trip->cart_item[0].size, 0.5f);
    EXPECT_EQ(trip->cart_item[0].aud, clip);
    EXPECT_TRUE(trip->lvl_details[0].finish);
    EXPECT_FALSE(trip->lvl_details[1].finish);

    // Checks at about 0.85 s and 0.95 s close in on the moment the cake goes. The loader is still
    // hidden then and must be showing by about 4.15 s, with the cart still holding one item.
    h.run_seconds(0.85f);
    EXPECT_NE(h->find("cake"), nullptr);
    h.run_seconds(0.1f);
    EXPECT_EQ(h->find("cake"), nullptr);
    EXPECT_FALSE(loader->active_self());
    h.run_seconds(3.2f);
    EXPECT_TRUE(loader->active_self()) << "the way back did not show";
    EXPECT_EQ(trip->cart_item.size(), 1u);
}

// No choice and choice 0 both show picture 0, yet only a real choice counts. An unset step must
// therefore stay distinct from one set to 0.
TEST_F(PackFixture, ABoxShowingBeforeAnyChoiceAddsNothing) {
    auto& early = box(true);
    EXPECT_EQ(shown(early), "packing_00");
    EXPECT_TRUE(trip->cart_item.empty());
    EXPECT_FALSE(trip->lvl_details[0].finish);
    EXPECT_TRUE(h.logged("before any box was chosen"));

    // A chosen box puts the cake away within 0.95 s, so a full second proves that this one does
    // not.
    h.run_seconds(1);
    EXPECT_NE(h->find("cake"), nullptr) << "an early box put the cake away";
}

TEST_F(PackFixture, WithoutATripTheFailureIsLoggedAndTheCakeIsStillPutAway) {
    auto& packing = box(false);
    // Choice 0 is a real choice, so the cake is put away although there is no cart to fill.
    packing.object().get_component_in_parent<SetCake>()->_SetComponentVal(0);
    shown(packing);
    EXPECT_TRUE(h.logged("no trip controller"));
    h.run_seconds(1);
    EXPECT_EQ(h->find("cake"), nullptr);
}

// Steps through three groups. DisablePrev hides the group before the latest: after three calls the
// latest is index 2, so index 1 goes off. With fewer than two shown it hides nothing.
TEST_F(CakeFixture, TheShelfShowsGroupsInTurnAndHidesTheOneBefore) {
    std::vector<engine::Object*> groups;
    auto* shelf = h->create_object("shelf").add_component<ChangeItems>();
    for (const char* name : {"bases", "creams", "toppings"}) {
        groups.push_back(&h->create_object(name));
        groups.back()->set_active(false);
        shelf->gameObj.emplace_back(groups.back());
    }
    h.step();
    EXPECT_TRUE(h.logged("Playing 2")) << "the shelf slides in as it starts";

    shelf->DisablePrev();  // before anything was shown: said, nothing hidden
    EXPECT_TRUE(h.logged("no group before the latest"));
    shelf->SetGameObjActive();
    shelf->DisablePrev();
    EXPECT_TRUE(groups[0]->active_self()) << "after one call nothing is hidden";
    shelf->SetGameObjActive();
    shelf->SetGameObjActive();
    shelf->DisablePrev();
    EXPECT_FALSE(groups[1]->active_self());
    EXPECT_TRUE(groups[2]->active_self());
    // Three groups fill indexes 0 to 2, so a fourth call asks for index 3, which is logged and
    // shows nothing.
    shelf->SetGameObjActive();  // past the list
    EXPECT_EQ(shelf->i, 3);
    EXPECT_TRUE(h.logged("no group 3"));
    shelf->_PlayAnimationForSet1();
    EXPECT_TRUE(h.logged("Playing 1"));
}

// Runs the same scene change twice, each time in a new store: once by calling the handler and once
// by tapping the collider.
TEST(CakeSceneChange, AButtonOrATapOnItsColliderLoadsItsScene) {
    for (bool by_tap : {false, true}) {
        SCOPED_TRACE(by_tap);
        testing_support::StoreDriver store(1);
        engine::World& w = store.world();
        ASSERT_TRUE(w.scenes().load_now("test_screen"));
        engine::Object& camera = w.create_object("cam");
        // A tap needs this camera and its raycaster to reach the collider. At size 5 the view
        // spans 5 units above and below the centre, so the 2 by 2 door at the origin lies well
        // inside it.
        camera.set_tag("MainCamera");
        camera.transform.position = {0, 0, -10};
        camera.add_component<engine::Camera>()->orthographic_size = 5;
        camera.add_component<engine::PhysicsRaycaster2D>();
        engine::Object& door = w.create_object("door");
        door.add_component<engine::BoxCollider2D>()->set_size({2, 2});
        auto* change = door.add_component<CakeScene>();
        change->num = 2;
        // The door and camera start in this frame, before either way of asking for the scene.
        store.harness().step();
        if (by_tap)
            store.tap("door");
        else
            change->To_MainScene();
        EXPECT_TRUE(store.run_until(
            "the floor loads", [&] { return store.in_scene("Cart_Selection+MainLevel"); }, 5));
    }
}

TEST_F(CakeFixture, SmallHelpersShowSwitchOffPlayLaterAndSign) {
    engine::Object& shown_later = h->create_object("sparkle");
    shown_later.set_active(false);
    auto* show = h->create_object("shower").add_component<NewBehaviourScript>();
    show->obj1 = &shown_later;
    show->SetTrue();
    EXPECT_TRUE(shown_later.active_self());

    engine::Object& party = h->create_object("party_fx");
    party.set_active(false);
    auto* pack_party = h->create_object("box").add_component<CakePackingSetSomethingOnAT>();
    pack_party->PartyEffObj = &party;
    pack_party->_PartyPropEff();
    EXPECT_TRUE(party.active_self());

    h->settings().set_int("exp", 1);
    engine::Object& group = h->create_object("group");
    std::vector<ScaleAfterSomeSec*> hints;
    // The hints sit two levels below the group, each under its own choice, so switching them off
    // has to reach past the direct children.
    for (const char* name : {"a", "b"}) {
        engine::Object& choice = h->create_object(name, &group);
        hints.push_back(h->create_object("face", &choice).add_component<ScaleAfterSomeSec>());
    }
    auto* off = group.add_component<CakeScaleAfterSometimeCoreControl>();
    h.step();
    off->TurnOffTheCoreControl();
    for (auto* hint : hints) EXPECT_FALSE(hint->coreEnabled);

    engine::Object& voice = h->create_object("voice");
    auto* later = voice.add_component<AudioPlayDelayed>();
    later->audioSource = voice.add_component<engine::AudioSource>();
    later->audioClip = h->assets().clip("audio/shelf/cheer.ogg");
    later->PlayAudioDelayed(0.5f);
    // Checks at 0.4 s and 0.6 s lie on either side of the half second asked for.
    h.run_seconds(0.4f);
    EXPECT_EQ(h.times_played("audio/shelf/cheer.ogg"), 0);
    h.run_seconds(0.2f);
    EXPECT_EQ(h.times_played("audio/shelf/cheer.ogg"), 1);

    // The sign shows the trip's cake picture; without a trip it keeps its own.
    const engine::Sprite* own = h->assets().sprite("art/departments/lvl_cake_1.svg");
    const engine::Sprite* drawn = h->assets().sprite("art/departments/lvl_cake_2.svg");
    // The pass without a trip must come first, because the controller made in the second pass
    // stays in the world.
    for (bool trip : {false, true}) {
        SCOPED_TRACE(trip);
        if (trip) {
            auto* t = h->create_object("level_ctrl").add_component<scr_level_ctrl>();
            h.step();
            // Only the cake's entry has the other picture, so a sign that took the cabin's entry
            // would keep its own look and fail.
            t->lvl_details = {{"img_cake", drawn, true, false}, {"img_cabin", own, true, false}};
        }
        engine::Object& sign = h->create_object("sign");
        // Kept off until the image has its own picture, so the sign wakes with something to keep
        // or replace.
        sign.set_active(false);
        sign.add_component<engine::Image>()->sprite = own;
        sign.add_component<scr_cakeAsign>();
        sign.set_active(true);
        h.step();
        EXPECT_EQ(sign.get_component<engine::Image>()->sprite, trip ? drawn : own);
    }
}

}  // namespace
