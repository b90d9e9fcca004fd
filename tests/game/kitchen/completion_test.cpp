// The completion stage puts the dish into the cart; the camera, voice, hiding, tick and
// layer helpers of the kitchen.
#include <gtest/gtest.h>

#include "game/kitchen/DeactiveAfterEverithing.h"
#include "game/kitchen/FoodCameraController.h"
#include "game/kitchen/LayerSys.h"
#include "game/kitchen/ModeWiseAnimation.h"
#include "game/kitchen/PlayAudioDelayed.h"
#include "game/kitchen/scr_tickPos.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/game/kitchen/kitchen_fixture.h"

namespace {

using namespace kitchen_test;

// Indexed by mode minus one, in the order the Stage below fills sp, so mode 2 has to give the
// heart. The three pictures differ, which makes a mix-up between dishes show in the cart check.
const char* const dish_pictures[] = {"art/fx/star.svg", "art/fx/heart.svg", "art/fx/sparkle.svg"};
// Same indexing, laid out as box1, box2, box3: mode 3 has to put the kite's clip in the cart.
const char* const cart_clips[] = {"audio/toys/ball.ogg", "audio/toys/car.ogg",
                                  "audio/toys/kite.ogg"};

// A Kitchen with a completion stage wired up but left hidden. Each test picks a dish first and
// then shows the stage, since the stage acts on the mode chosen by then. With with_trip false,
// trip stays null and must not be dereferenced.
struct Stage {
    Kitchen k;
    scr_level_ctrl* trip = nullptr;
    engine::Object* stage = nullptr;

    explicit Stage(bool with_trip = true) {
        if (with_trip) {
            trip = k.root("level_ctrl").add_component<scr_level_ctrl>();
            // Two records carry the food cabin's name, with another one between them. This lets a
            // test tell "every match is finished" from "the first match is finished", and shows
            // that the cake record is left alone.
            for (const char* name : {"img_food_cabin", "img_cake", "img_food_cabin"}) {
                lvlDetails d;
                d.name = name;
                d.active = true;
                trip->lvl_details.push_back(d);
            }
        }
        stage = &k.root("stage");
        // Hidden before the component goes on, so the fields can be filled in and a dish chosen
        // before the stage is first shown.
        stage->set_active(false);
        auto* m = stage->add_component<ModeWiseAnimation>();
        k.animated(*stage);
        // The chooser supplies the mode that decides which picture, clip and animator state the
        // stage uses.
        m->IA = k.chooser;
        for (int i = 0; i < 3; ++i) {
            engine::Object& pic = k.root("dish_" + std::to_string(i));
            pic.add_component<engine::SpriteRenderer>()->sprite =
                k.w().assets().sprite(dish_pictures[i]);
            m->sp[static_cast<std::size_t>(i)] = &pic;
        }
        m->box1 = k.w().assets().clip(cart_clips[0]);
        m->box2 = k.w().assets().clip(cart_clips[1]);
        m->box3 = k.w().assets().clip(cart_clips[2]);
        m->audioSourceChar = k.root("voice").add_component<engine::AudioSource>();
        m->audioSourceParty = k.root("party").add_component<engine::AudioSource>();
        m->partyEff = k.w().assets().clip("audio/shelf/party.ogg");
        m->partyVoice = k.w().assets().clip("audio/shelf/cheer.ogg");
        m->partyPop = &k.root("party_pop");
        // Starts hidden, so finding it active later proves that the party call turned it on. The
        // same goes for the way back, below.
        m->partyPop->set_active(false);
        m->turnThisOnToGoBack = &k.root("go_back");
        m->turnThisOnToGoBack->set_active(false);
        k.h.step();
    }
    ModeWiseAnimation& mode_wise() { return *stage->get_component<ModeWiseAnimation>(); }
};

TEST(Completion, TheChosenDishGoesIntoTheCartOnceAtSizeOneAndTheKitchenIsFinished) {
    // Each mode needs its own Stage, because a chooser keeps its first choice and would ignore the
    // next one.
    for (int mode = 1; mode <= 3; ++mode) {
        Stage s;
        s.k.chooser->TurnOnTheObject(mode);
        s.stage->set_active(true);
        s.k.h.step();
        // The animator's states are named after the mode number, so mode 2 must land in state "2".
        EXPECT_TRUE(s.stage->get_component<engine::Animator>()->is_in_state(std::to_string(mode)));
        s.stage->set_active(false);
        s.stage->set_active(true);  // shown again later in the visit: still one good
        s.k.h.step();
        // An ASSERT and not an EXPECT: the next line reads element 0, which would be undefined on
        // an empty cart. A second good here would mean that showing the stage again had added the
        // dish twice.
        ASSERT_EQ(s.trip->cart_item.size(), 1u) << mode;
        const CartItem& good = s.trip->cart_item[0];
        EXPECT_EQ(good.img, s.k.w().assets().sprite(dish_pictures[mode - 1])) << mode;
        EXPECT_EQ(good.aud, s.k.w().assets().clip(cart_clips[mode - 1])) << mode;
        EXPECT_EQ(good.size, 1.0f);
        // Records 0 and 2 match the food cabin by name, record 1 does not.
        EXPECT_TRUE(s.trip->lvl_details[0].finish);
        EXPECT_FALSE(s.trip->lvl_details[1].finish);
        EXPECT_TRUE(s.trip->lvl_details[2].finish) << "every matching record";
    }
}

TEST(Completion, PartyComplimentAndExitAndTheirFaults) {
    // No trip controller exists here, so the cart has nowhere to go. The stage must log that and
    // still serve the party, compliment and exit calls below.
    Stage s(false);
    s.k.chooser->TurnOnTheObject(2);
    s.stage->set_active(true);
    s.k.h.step();
    EXPECT_TRUE(s.k.h.logged("trip: no trip controller; the goods of \"food_cabin\""))
        << "no trip: logged, the stage goes on";
    ModeWiseAnimation& m = s.mode_wise();
    // The clip list is still empty at this point, so the call has to log the lack and return
    // without picking a clip.
    m._PlayComplimentVoice();
    EXPECT_TRUE(s.k.h.logged("kitchen: ModeWiseAnimation: no charComplimentVoice clips"));
    // With a single clip in the list, whichever way one is picked it must be this one, so the play
    // count can be checked by name.
    m.charComplimentVoice = {s.k.w().assets().clip("audio/shelf/well_done.ogg")};
    m._PlayComplimentVoice();
    EXPECT_EQ(s.k.h.times_played("audio/shelf/well_done.ogg"), 1);
    m._TurnPartyEffOn();
    EXPECT_EQ(s.k.h.times_played("audio/shelf/party.ogg"), 1);
    EXPECT_EQ(s.k.h.times_played("audio/shelf/cheer.ogg"), 1);
    EXPECT_TRUE(m.partyPop->active_self());
    m.StartExitStage();
    // The way back is still hidden at 1.7 seconds and shown by 1.9, which pins the exit delay
    // between the two.
    s.k.h.run_seconds(1.7f);
    EXPECT_FALSE(m.turnThisOnToGoBack->active_self());
    s.k.h.run_seconds(0.2f);
    EXPECT_TRUE(m.turnThisOnToGoBack->active_self());
}

TEST(Completion, TheCameraLightsUpAndEntersItsSecondPhaseThreeAndAHalfSecondsLater) {
    Kitchen k;
    engine::Object& cam = k.root("food_camera");
    auto* controller = cam.add_component<FoodCameraController>();
    // The camera object's own animator, as opposed to the light's: OverOn puts the light in state
    // "1" at once, while this one gets its Phase2 flag later.
    engine::Animator* own = k.animated(cam);
    controller->lightAction = k.animated(k.root("light"));
    controller->foodSteam = &k.root("steam");
    controller->foodPack = &k.root("pack");
    controller->foodSteam->set_active(false);
    controller->foodPack->set_active(false);
    k.h.step();
    controller->OverOn();
    EXPECT_TRUE(controller->lightAction->is_in_state("1"));
    // Brackets the delay of 3.5 seconds: the flag is still off at 3.4 and on by 3.6.
    k.h.run_seconds(3.4f);
    EXPECT_FALSE(own->get_bool("Phase2"));
    k.h.run_seconds(0.2f);
    EXPECT_TRUE(own->get_bool("Phase2"));
    controller->Food_Steam();
    controller->Food_Pack();
    EXPECT_TRUE(controller->foodSteam->active_self());
    EXPECT_TRUE(controller->foodPack->active_self());
}

TEST(KitchenHelpers, TheDelayedVoiceSpeaksOnceForEachCallOneAndAHalfSecondsLater) {
    Kitchen k;
    // The delayed component is given no reference to this object; it depends on the exact name, so
    // renaming the object would silence the voice.
    engine::Object& voice = k.root("aud_CHOOSE_IN_ORDER");
    voice.add_component<engine::AudioSource>()->clip = k.w().assets().clip("audio/shelf/find.ogg");
    auto* delayed = k.root("voice_ctrl").add_component<PlayAudioDelayed>();
    delayed->PlayAudiobyDelayed();
    // The second call comes while the first is still pending. The first is due at 1.5 seconds and
    // the second at 2.5, so there is one play at 1.55 and two at 2.55. Had the second call
    // restarted the wait, the count at 1.55 would be zero.
    k.h.run_seconds(1);
    delayed->PlayAudiobyDelayed();
    k.h.run_seconds(0.55f);
    EXPECT_EQ(k.h.times_played("audio/shelf/find.ogg"), 1);
    k.h.run_seconds(1);
    EXPECT_EQ(k.h.times_played("audio/shelf/find.ogg"), 2);

    auto* silent = k.root("lonely").add_component<PlayAudioDelayed>();
    // The voice is removed before the call, so the lookup fails. Running 1.6 seconds passes the
    // delay, and the missing object must end in a log line and not in a crash.
    k.w().destroy_at_once(voice);
    silent->PlayAudiobyDelayed();
    k.h.run_seconds(1.6f);
    EXPECT_TRUE(k.h.logged("no \"aud_CHOOSE_IN_ORDER\""));
}

TEST(KitchenHelpers, DeactiveHidesItsListAndNumbersItsLogLinesOnwards) {
    Kitchen k;
    auto* hide = k.root("hider").add_component<DeactiveAfterEverithing>();
    for (const char* name : {"a", "b", "c"}) hide->toOff.emplace_back(&k.root(name));
    hide->Deactive();
    for (const auto& o : hide->toOff) EXPECT_FALSE(o->active_self());
    hide->Deactive();
    EXPECT_TRUE(k.h.logged("0    =     a"));
    EXPECT_TRUE(k.h.logged("2    =     c"));
    EXPECT_TRUE(k.h.logged("3    =     a"));
    EXPECT_TRUE(k.h.logged("5    =     c"));
}

TEST(KitchenHelpers, TheTickTakesItsFixedXAndKeepsItsHeight) {
    Kitchen k;
    engine::Object& tick = k.root("tick");
    // The starting x and z differ from the expected -15.81513 and 0, so the check cannot pass on
    // an untouched position. Just the height of 2.5 carries over.
    tick.transform.position = {3, 2.5f, 4};
    tick.add_component<scr_tickPos>();
    k.h.step();
    EXPECT_EQ(tick.position(), engine::Vec3(-15.81513f, 2.5f, 0));
}

TEST(KitchenHelpers, LayerSysClimbsWithinTheLayersThatExistAndStartsAgainEachVisit) {
    // The second visit builds a new Kitchen in the same process. It would not begin at
    // "Foreground" if the layer reached on the first visit were carried over.
    for (int visit = 0; visit < 2; ++visit) {
        Kitchen k;
        engine::Object& dish = k.root("stack");
        auto* layers = dish.add_component<LayerSys>();
        // The renderer sits on a child, so SetTheLayer has to reach below its own object.
        auto* r = k.w().create_object("slice", &dish).add_component<engine::SpriteRenderer>();
        k.h.step();
        layers->SetTheLayer();
        EXPECT_EQ(r->sorting_layer(), "Foreground") << visit;
        layers->IncereamentLayer();
        layers->SetTheLayer();
        EXPECT_EQ(r->sorting_layer(), "UI - User") << visit;
        // One climb already reached the last layer; five more must leave the choice there. Without
        // that limit the index would run past the layer list.
        for (int i = 0; i < 5; ++i) layers->IncereamentLayer();
        layers->SetTheLayer();
        EXPECT_EQ(r->sorting_layer(), "UI - User") << "never past the last layer";
        EXPECT_FALSE(k.h.logged("unknown")) << visit;
    }
}

}  // namespace
