// The beverage aisle: the drink pairs drawn as it opens, the drinks' count that puts both
// drinks into the cart once per visit, the counter that opens the way back, and the machine's
// small handlers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/beverage/Btn_Blin_Sound.h"
#include "game/beverage/FallingObject.h"
#include "game/beverage/Game_Ctrl.h"
#include "game/beverage/Sound_System.h"
#include "game/beverage/Spawn_Obj.h"
#include "game/beverage/coolDrinks.h"
#include "game/counters/SCW_Beverage.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"
#include "tests/support/probe.h"

namespace {

// One controller serves the door, the star, the berry and the bottle: it declares each flag the
// tests read back with get_bool, all false at first. With a single state there is nowhere to move
// to, so a handler shows only in the flag it sets.
constexpr const char* machine_controller = R"({
  "parameters": {"openDoor": false, "FxPop_BEV": false, "Trans_Start": false},
  "states": [{"name": "idle", "duration": 1}]
})";

// Runs parallel to drink_clips: drink n takes entry n of both. The entries differ within each
// list, so a cart item can be traced back to its drink by picture and by sound.
const char* const drink_pictures[] = {"art/ui/check_mark.svg", "art/ui/list_slot.svg",
                                      "art/ui/list_panel.svg"};
const char* const drink_clips[] = {"audio/checkout/key_1.ogg", "audio/checkout/key_2.ogg",
                                   "audio/checkout/key_3.ogg"};

// Sets up one visit: a trip with two aisles, a counter holding the hidden way back, and three
// drinks sharing that counter and the praise sound. The raw pointers refer to things made in this
// harness's world, so they must not be used once the Machine is gone.
struct Machine {
    testing_support::Harness h;
    scr_level_ctrl* trip = nullptr;
    SCW_Beverage* counter = nullptr;
    engine::Object* way_back = nullptr;
    engine::AudioSource* great = nullptr;
    std::vector<coolDrinks*> drinks;

    Machine() {
        // Registers the text under a path, and set_controller must later be given exactly this
        // path to find it.
        h->service<engine::Animators>().add_controller("anim/test_machine.json",
                                                       machine_controller);
        trip = h->create_object("level_ctrl").add_component<scr_level_ctrl>();
        // The second aisle is there to show that only the beverage entry gets marked as finished.
        for (const char* name : {"img_Beverages_Lvl", "img_Candy cabin"}) {
            lvlDetails d;
            d.name = name;
            d.active = true;
            trip->lvl_details.push_back(d);
        }
        way_back = &h->create_object("way_back");
        way_back->set_active(false);
        counter = h->create_object("counter").add_component<SCW_Beverage>();
        counter->obj = way_back;
        great = h->create_object("great").add_component<engine::AudioSource>();
        great->clip = h->assets().clip("audio/checkout/prize.ogg");
        for (int n = 0; n < 3; ++n) drinks.push_back(add_drink(n));
        // One frame lets the components start before a test calls their handlers.
        h.step();
    }
    // Also used in the middle of a visit. It does not advance a frame, so a caller that needs the
    // new drink started must step the harness itself.
    coolDrinks* add_drink(int n) {
        engine::Object& o = h->create_object("drink_" + std::to_string(n));
        o.add_component<engine::SpriteRenderer>()->sprite = h->assets().sprite(drink_pictures[n]);
        auto* pack = h->create_object("aud_pack").add_component<engine::AudioSource>();
        pack->clip = h->assets().clip(drink_clips[n]);
        auto* drink = o.add_component<coolDrinks>();
        drink->aud_pack = pack;
        drink->scw = counter;
        drink->Great_Sound = great;
        return drink;
    }
    // Slot counts from the front of the cart, while n is the drink's index. A failed ASSERT in a
    // helper returns from the helper alone, so the calling test runs on after it.
    void expect_drink(std::size_t slot, int n) {
        ASSERT_GT(trip->cart_item.size(), slot);
        const CartItem& item = trip->cart_item[slot];
        EXPECT_EQ(item.img, h->assets().sprite(drink_pictures[n])) << slot;
        EXPECT_EQ(item.aud, h->assets().clip(drink_clips[n])) << slot;
        EXPECT_FLOAT_EQ(item.size, 1.5f);
    }
};

// Plays 400 openings in one world and checks two things: how often each pair comes up, and that
// the drawn pair's two sets alone are laid out.
TEST(VendingMachine, EachOfTheFourPairsIsDrawnAboutAQuarterOfTheTimeAndLaidOut) {
    testing_support::Harness h;
    // Pair partners, by the set's number minus one.
    const int partner_of[8] = {7, 6, 5, 4, 3, 2, 1, 0};
    int drawn[4] = {0, 0, 0, 0};
    constexpr int visits = 400;
    for (int visit = 0; visit < visits; ++visit) {
        engine::Object& machine = h->create_object("machine");
        // The machine stays off until its twelve sets are filled, because the draw happens as it
        // is switched on and needs the pieces in place.
        machine.set_active(false);
        auto* ctrl = machine.add_component<Game_Ctrl>();
        game::ObjectSet* sets[] = {&ctrl->Bevco_1,  &ctrl->Bevco_2,  &ctrl->Bevco_3,
                                   &ctrl->Bevco_4,  &ctrl->Bevco_5,  &ctrl->Bevco_6,
                                   &ctrl->Bevco_7,  &ctrl->Bevco_8,  &ctrl->Bevco_9,
                                   &ctrl->Bevco_10, &ctrl->Bevco_11, &ctrl->Bevco_12};
        std::vector<engine::Object*> pieces;
        for (game::ObjectSet* set : sets)
            for (int piece = 0; piece < 3; ++piece) {
                engine::Object& o = h->create_object("piece", &machine);
                // Each set starts with only its middle piece on, the exact opposite of a chosen
                // set, which has its first and last on. A set left untouched therefore cannot pass
                // for a chosen one.
                o.set_active(piece == 1);
                set->emplace_back(&o);
                pieces.push_back(&o);
            }
        machine.set_active(true);
        const int pair = ctrl->drawn_pair();
        ASSERT_GE(pair, 0);
        ASSERT_LT(pair, 4);
        ++drawn[pair];
        for (int set = 0; set < 12; ++set) {
            const bool chosen = set == pair || (set < 8 && partner_of[set] == pair);
            for (int piece = 0; piece < 3; ++piece)
                EXPECT_EQ(pieces[static_cast<std::size_t>(set * 3 + piece)]->active_self(),
                          chosen ? piece != 1 : piece == 1)
                    << "set " << set + 1 << " piece " << piece;
        }
        h->destroy_at_once(machine);
    }
    // With 100 draws expected for each pair, 61 to 139 pass. The standard deviation is about 8.7,
    // so the margin of 40 is over four and a half of them and an even draw hardly ever fails.
    for (int count : drawn) {
        EXPECT_GT(count, visits / 4 - 40);
        EXPECT_LT(count, visits / 4 + 40);
    }
}

// Follows Great_snd through a visit: the first drink waits, its repeat is ignored, and a different
// drink sends both into the cart.
TEST(VendingMachine, TheSecondDrinkPutsBothIntoTheCartOnceTheLatestFirst) {
    Machine m;
    m.drinks[0]->Great_snd();
    EXPECT_TRUE(m.trip->cart_item.empty()) << "the first drink is only remembered";
    m.drinks[0]->Great_snd();
    EXPECT_TRUE(m.trip->cart_item.empty()) << "the same drink's end again does not count";

    m.drinks[1]->Great_snd();
    ASSERT_EQ(m.trip->cart_item.size(), 2u);
    // The drink that completed the order lies in front, with the remembered one behind it.
    m.expect_drink(0, 1);
    m.expect_drink(1, 0);
    EXPECT_TRUE(m.trip->lvl_details[0].finish);
    EXPECT_FALSE(m.trip->lvl_details[1].finish);
    EXPECT_EQ(m.h.times_played("audio/checkout/prize.ogg"), 0);
    m.h.step();
    EXPECT_EQ(m.h.times_played("audio/checkout/prize.ogg"), 1) << "the praise a frame later";

    m.drinks[2]->Great_snd();
    EXPECT_EQ(m.trip->cart_item.size(), 2u) << "a third drink adds nothing";
}

// A drink that starts late must not reset what the others share. If it did, drink 1 would count as
// the first again and the cart would stay empty.
TEST(VendingMachine, ADrinkWakingMidVisitKeepsTheCount) {
    Machine m;
    m.drinks[0]->Great_snd();
    coolDrinks* late = m.add_drink(2);
    m.h.step();
    ASSERT_TRUE(late->has_started());
    m.drinks[1]->Great_snd();
    ASSERT_EQ(m.trip->cart_item.size(), 2u);
    m.expect_drink(1, 0);
}

// The inner block destroys the earlier visit before the next one is built, so only state that
// outlives a world could carry drink 0 over.
TEST(VendingMachine, TheRememberedDrinkBelongsToItsVisit) {
    {
        Machine earlier;
        earlier.drinks[0]->Great_snd();
    }
    Machine m;
    // IncreaseBevItem counts a drink without remembering it. The next Great_snd is then the second
    // count and finds only its own drink to add, so one item is expected and a leftover drink
    // would make it two.
    m.drinks[1]->IncreaseBevItem();
    m.drinks[2]->Great_snd();
    ASSERT_EQ(m.trip->cart_item.size(), 1u) << "no drink from the earlier visit";
    m.expect_drink(0, 2);
}

TEST(VendingMachine, TheWayBackOpensAfterTheDrinksAreInTheCart) {
    Machine m;
    // A value the cart never reaches here, so the last check also fails if the probe never ran.
    std::size_t goods_when_shown = 99;
    testing_support::test_probe::reset();
    m.way_back->add_component<testing_support::test_probe>()->label = "way";
    // The action runs as the way back is switched on and notes the cart's size at that moment. It
    // holds references to locals of this test and is kept in storage shared between tests, which
    // is why the probe is reset again at the end.
    testing_support::test_probe::actions()["way.on_enable"] = [&](testing_support::test_probe&) {
        goods_when_shown = m.trip->cart_item.size();
    };
    // The chains' last events, without their counting events before them.
    m.drinks[0]->SceneExit____();
    // Two seconds is longer than the 1.5 s delay, so a single drink is shown not to start it.
    m.h.run_seconds(2);
    EXPECT_FALSE(m.way_back->active_self());
    m.drinks[1]->SceneExit____();
    // The checks at 1.45 s and 1.55 s after the second drink close in on the 1.5 s delay from both
    // sides.
    m.h.run_seconds(1.45f);
    EXPECT_FALSE(m.way_back->active_self());
    m.h.run_seconds(0.1f);
    EXPECT_TRUE(m.way_back->active_self()) << "1.5 s after the second drink";
    EXPECT_EQ(goods_when_shown, 2u);
    testing_support::test_probe::reset();
}

// Two counts fill the order and bring the praise, but the cart takes only drinks that came through
// Great_snd.
TEST(VendingMachine, CountingWithoutTheCartAddsNothing) {
    Machine m;
    m.drinks[0]->IncreaseBevItem();
    m.drinks[1]->IncreaseBevItem();
    m.h.step();
    EXPECT_TRUE(m.trip->cart_item.empty());
    EXPECT_EQ(m.h.times_played("audio/checkout/prize.ogg"), 1) << "the order is full all the same";
}

// Sets up the party buttons with their sounds, particle systems and blur panel. The component is
// handed only the panel and the clap clips, so the other objects must keep the names given here.
struct Party {
    testing_support::Harness h;
    Btn_Blin_Sound* buttons = nullptr;
    engine::Object* blur = nullptr;
    engine::ParticleSystem* left = nullptr;
    const char* claps[2] = {"audio/checkout/key_4.ogg", "audio/checkout/key_5.ogg"};

    Party() {
        for (const auto& [name, clip] : {std::pair{"Clapsnd", "audio/checkout/beep.ogg"},
                                         std::pair{"Confittysnd", "audio/checkout/claps.ogg"},
                                         std::pair{"WinWin", "audio/checkout/prize.ogg"},
                                         std::pair{"Butn_ClickSound", "audio/checkout/key.ogg"}})
            h->create_object(name).add_component<engine::AudioSource>()->clip =
                h->assets().clip(clip);
        h->create_object("Particle System").add_component<engine::ParticleSystem>();
        left = h->create_object("Particle System_Left").add_component<engine::ParticleSystem>();
        h->create_object("ParticleFX").add_component<engine::ParticleSystem>();
        blur = &h->create_object("blur");
        blur->set_active(false);
        buttons = h->create_object("buttons").add_component<Btn_Blin_Sound>();
        buttons->Blr_panel = blur;
        buttons->Ac = {h->assets().clip(claps[0]), h->assets().clip(claps[1])};
        // These are static and outlive a world. They are set before the first frame so that the
        // component starts with stale values and has to begin afresh by itself.
        Btn_Blin_Sound::x = 1;  // left by an earlier visit
        Btn_Blin_Sound::i = 1;
        h.step();
    }
};

TEST(VendingMachine, TheFirstPartyOnlyClapsTheNextOnesCelebrate) {
    Party p;
    p.buttons->particleFx();
    p.h.step();
    EXPECT_EQ(p.h.times_played(p.claps[0]), 0) << "the clap waits a tenth of a second";
    p.h.run_seconds(0.1f);
    EXPECT_EQ(p.h.times_played(p.claps[0]), 1) << "a new visit starts at the first clap";
    EXPECT_FALSE(p.blur->active_self());
    EXPECT_EQ(p.h.times_played("audio/checkout/claps.ogg"), 0);
    EXPECT_FALSE(p.left->is_playing());

    p.buttons->particleFx();
    // Long enough to pass the clap's tenth of a second, so one wait covers the whole celebration.
    p.h.run_seconds(0.15f);
    EXPECT_TRUE(p.blur->active_self());
    EXPECT_TRUE(p.left->is_playing());
    EXPECT_EQ(p.h.times_played("audio/checkout/claps.ogg"), 1);
    EXPECT_EQ(p.h.times_played("audio/checkout/prize.ogg"), 1);
    EXPECT_EQ(p.h.times_played(p.claps[1]), 1);

    // The third party asks for clap 2 while the list holds only 0 and 1. It logs the gap and plays
    // clap 1 once more, which brings that clip's count to two.
    p.buttons->particleFx();
    p.h.run_seconds(0.15f);
    EXPECT_EQ(p.h.times_played(p.claps[1]), 2) << "past the list, the last clap again";
    EXPECT_TRUE(p.h.logged("no clap 2"));

    p.buttons->Panel_Blr();
    EXPECT_FALSE(p.blur->active_self());
    p.buttons->btnBlink();
    p.buttons->StarFxCommon();
    p.h.step();
    EXPECT_EQ(p.h.times_played("audio/checkout/key.ogg"), 1);
    EXPECT_TRUE(p.blur->active_self());
    // The second party, the third party and StarFxCommon each play the prize sound once.
    EXPECT_EQ(p.h.times_played("audio/checkout/prize.ogg"), 3);
}

// Each source gets a clip of its own, so a count of one tells which handler played it.
TEST(VendingMachine, TheMachinesHandlersMoveItsPiecesAndPlayItsSounds) {
    Machine m;
    coolDrinks* d = m.drinks[0];
    auto animated = [&](const char* name) {
        auto* a = m.h->create_object(name).add_component<engine::Animator>();
        a->set_controller("anim/test_machine.json");
        return a;
    };
    d->Door = animated("door");
    d->Star_Fx = animated("star");
    engine::Object& check = m.h->create_object("check");
    check.set_active(false);
    d->checkMark = &check;
    auto source = [&](const char* clip) {
        auto* s = m.h->create_object("sound").add_component<engine::AudioSource>();
        s->clip = m.h->assets().clip(clip);
        return s;
    };
    d->Transition_Sound = source("audio/checkout/key_6.ogg");
    d->Vending_Mec_Sound = source("audio/checkout/key_7.ogg");
    auto* system = m.h->create_object("sounds").add_component<Sound_System>();
    system->DoorOpen = source("audio/checkout/key_8.ogg");
    system->Efx_Sound = source("audio/checkout/key_9.ogg");
    system->Test01 = source("audio/checkout/key_0.ogg");
    m.h.step();

    d->doorOpen();
    EXPECT_TRUE(d->Door->get_bool("openDoor"));
    d->doorReOpen();
    EXPECT_FALSE(d->Door->get_bool("openDoor"));
    d->StarFx();
    EXPECT_TRUE(d->Star_Fx->get_bool("FxPop_BEV"));
    d->StarFx_Stop();
    EXPECT_FALSE(d->Star_Fx->get_bool("FxPop_BEV"));
    d->checkmark();
    EXPECT_TRUE(check.active_self());

    const std::pair<std::function<void()>, const char*> sounds[] = {
        {[&] { d->Trans_Sound(); }, "audio/checkout/key_6.ogg"},
        {[&] { d->Vend_mec(); }, "audio/checkout/key_7.ogg"},
        {[&] { system->DoorSound(); }, "audio/checkout/key_8.ogg"},
        {[&] { system->Fx_Sound(); }, "audio/checkout/key_9.ogg"},
        {[&] { system->Test_Sound(); }, "audio/checkout/key_0.ogg"}};
    for (const auto& [handler, clip] : sounds) {
        handler();
        // A sound is counted only once a frame has run after the handler's call.
        m.h.step();
        EXPECT_EQ(m.h.times_played(clip), 1) << clip;
    }
}

// Both delays start at the same moment. The checks fall at 1.95 s, when nothing has happened, at
// 2.05 s, when the bottle falls, and at 3.05 s, when the copy is there.
TEST(VendingMachine, ABottleFallsTwoSecondsAfterItsTapAndACopyAppearsThreeSecondsAfterAsking) {
    Machine m;
    engine::Object& bottle = m.h->create_object("bottle");
    auto* own = bottle.add_component<engine::Animator>();
    own->set_controller("anim/test_machine.json");
    // Switched off beforehand, so that the fall shows as the animator being switched on.
    own->set_enabled(false);
    auto* fall = bottle.add_component<FallingObject>();
    fall->BlueBerry = m.h->create_object("berry").add_component<engine::Animator>();
    fall->BlueBerry->set_controller("anim/test_machine.json");
    engine::Object& shelf = m.h->create_object("shelf");
    // The shelf stands away from the origin to tell world from local placing: the copy must be at
    // (5, -3), whereas NewPos taken relative to the shelf would give (7, -2).
    shelf.transform.position = {2, 1, 0};
    auto* spawner = m.h->create_object("spawner").add_component<Spawn_Obj>();
    spawner->PreFab = m.h->assets().object_template("templates/department/party.json");
    spawner->parent = &shelf;
    spawner->NewPos = {5, -3, 0};
    m.h.step();

    fall->Bottile_Click();
    spawner->Spaw_Obj();
    m.h.run_seconds(1.95f);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(fall->BlueBerry->get_bool("Trans_Start"));
    m.h.run_seconds(0.1f);
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(fall->BlueBerry->get_bool("Trans_Start"));
    EXPECT_EQ(shelf.child_count(), 0);
    m.h.run_seconds(1.0f);
    ASSERT_EQ(shelf.child_count(), 1);
    const engine::Vec3 at = shelf.child(0)->position();
    EXPECT_NEAR(at.x, 5, 1e-4f);
    EXPECT_NEAR(at.y, -3, 1e-4f);
}

}  // namespace
