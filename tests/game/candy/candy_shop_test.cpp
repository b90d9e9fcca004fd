// The candy shop: the candy set drawn as it opens, the handlers of its filling animations and
// the counter that puts the candy into the cart once the packs are filled.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/particle_system.h"
#include "game/candy/CandySelection_1.h"
#include "game/candy/Candy_.h"
#include "game/candy/Candy_P1_Animation.h"
#include "game/candy/IntroSound.h"
#include "game/counters/SCW_Candy.h"
#include "game/shelf/scr_scrollMenu.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"
#include "tests/support/probe.h"

namespace {

// The fixture gives this clip to the source on "aud_pack", and the cart test expects the same clip
// as the candy's sound, so that source is where the candy's sound comes from.
constexpr const char* pack_clip = "audio/checkout/key_1.ogg";
constexpr const char* candy_picture = "art/ui/check_mark.svg";

// Both parameters are bools that start false, and the single state has no way out. The tests only
// read the bools back after a handler has set them, so the names must match those the handlers
// use.
constexpr const char* effect_controller = R"({
  "parameters": {"Effect_Start": false, "Effect1": false},
  "states": [{"name": "idle", "duration": 1}]
})";

// A small candy shop built by hand instead of loaded from its scene. Objects that the components
// get through a field are wired in the constructor or by the test; the rest, such as the sound
// sources and the trip, get no pointer, so their names or component types matter.
struct CandyShop {
    testing_support::Harness h;
    scr_level_ctrl* trip = nullptr;
    SCW_Candy* counter = nullptr;
    Candy_P1_Animation* pack = nullptr;
    engine::Object* way_back = nullptr;

    // With false there is no level controller in the world and `trip` stays null, so a test that
    // reads the cart must keep the default.
    explicit CandyShop(bool with_trip = true) {
        h->service<engine::Animators>().add_controller("anim/test_effects.json", effect_controller);
        if (with_trip) {
            trip = h->create_object("level_ctrl").add_component<scr_level_ctrl>();
            // The order counts: the cart test expects entry 0 to be marked finished by the candy
            // and entry 1, another department, to stay as it was.
            for (const char* name : {"img_Candy cabin", "img_cake"}) {
                lvlDetails d;
                d.name = name;
                d.active = true;
                trip->lvl_details.push_back(d);
            }
        }
        h->create_object("aud_pack").add_component<engine::AudioSource>()->clip =
            h->assets().clip(pack_clip);
        // Each source needs a clip of its own, because plays are counted by clip path. The clips
        // do not follow the object names: "Clapsnd" holds beep.ogg and "Confittysnd" holds
        // claps.ogg, so ask by source name through `played`.
        const char* sounds[][2] = {{"Confittysnd", "audio/checkout/claps.ogg"},
                                   {"Clapsnd", "audio/checkout/beep.ogg"},
                                   {"WinWin", "audio/checkout/prize.ogg"},
                                   {"Blink_Sound", "audio/checkout/key.ogg"}};
        for (const auto& [name, clip] : sounds)
            h->create_object(name).add_component<engine::AudioSource>()->clip =
                h->assets().clip(clip);
        way_back = &h->create_object("way_back");
        // Hidden from the start, so that the counter opening it shows as a change.
        way_back->set_active(false);
        counter = h->create_object("counter").add_component<SCW_Candy>();
        counter->obj = way_back;
        counter->sprCandy = h->assets().sprite(candy_picture);
        pack = h->create_object("pack").add_component<Candy_P1_Animation>();
        pack->scw2 = counter;
        // The first frame runs only after the fields are set. Tests that create further objects
        // step once more before they call the handlers.
        h.step();
    }
    // Gives a handler an animator whose bools can be read back. The path is the one the
    // constructor registered, so no animation file is needed.
    engine::Animator* animated(const char* name) {
        auto* a = h->create_object(name).add_component<engine::Animator>();
        a->set_controller("anim/test_effects.json");
        return a;
    }
    // Goes from the object's name to its clip and counts the plays of that path. The object must
    // exist and have a clip, since neither is checked here.
    int played(const char* source_name) {
        auto* s = h->find(source_name)->get_component<engine::AudioSource>();
        return h.times_played(s->clip->path);
    }
};

// With 400 visits each set should come up about 100 times, and 61 to 139 is accepted. The spread
// of such a count is about 8.7, so the margin of 40 is more than four times that and still catches
// a set that is clearly favoured or left out.
TEST(CandyShop, EachOfTheFourSetsIsDrawnAboutAQuarterOfTheTimeAndLaidOut) {
    testing_support::Harness h;
    int drawn[4] = {0, 0, 0, 0};
    constexpr int visits = 400;
    for (int visit = 0; visit < visits; ++visit) {
        engine::Object& shop = h->create_object("shop");
        // The draw happens as the shop opens, so it is kept closed until all four sets have their
        // pieces.
        shop.set_active(false);
        auto* selection = shop.add_component<CandySelection_1>();
        game::ObjectSet* sets[] = {&selection->Candys_1, &selection->Candys_2, &selection->Candys_3,
                                   &selection->Candys_4};
        std::vector<engine::Object*> pieces;
        for (game::ObjectSet* set : sets)
            for (int piece = 0; piece < 3; ++piece) {
                engine::Object& o = h->create_object("piece", &shop);
                // Piece 0 starts off, pieces 1 and 2 on. The layout expected of the drawn set is 0
                // on, 1 off, 2 on, so a drawn set can be told from an untouched one by its first
                // two pieces.
                o.set_active(piece != 0);  // each set starts the other way round
                set->emplace_back(&o);
                pieces.push_back(&o);
            }
        shop.set_active(true);
        // Read without a frame in between: opening the shop must already have made the draw.
        const int chosen = selection->drawn_set();
        // These two must stop the test on failure, as the number is used as an index into `drawn`
        // next.
        ASSERT_GE(chosen, 0);
        ASSERT_LT(chosen, 4);
        ++drawn[chosen];
        for (int set = 0; set < 4; ++set)
            for (int piece = 0; piece < 3; ++piece) {
                const bool expected = set == chosen ? piece != 1 : piece != 0;
                // Pieces were pushed set by set, three at a time, so set 2, piece 1 is entry 2 * 3
                // + 1 = 7.
                EXPECT_EQ(pieces[static_cast<std::size_t>(set * 3 + piece)]->active_self(),
                          expected)
                    << "set " << set << " piece " << piece;
            }
        // Removes the shop with its twelve pieces before the next visit, which creates objects of
        // the same names.
        h->destroy_at_once(shop);
    }
    for (int count : drawn) {
        EXPECT_GT(count, visits / 4 - 40);
        EXPECT_LT(count, visits / 4 + 40);
    }
}

TEST(CandyShop, TwoPacksPutOneCandyIntoTheCartBeforeTheWayBackOpens) {
    CandyShop s;
    // A count the cart cannot reach here, so the check for 1 fails if the way back never opens.
    std::size_t goods_when_shown = 99;
    auto* probe = s.way_back->add_component<testing_support::test_probe>();
    probe->label = "way";
    testing_support::test_probe::reset();
    // The key is the probe's label and the event. The cart is measured inside the event because
    // afterwards it holds one candy whichever came first. The action refers to locals of this test
    // but is kept in a static table, so it must not be run once the test has ended.
    testing_support::test_probe::actions()["way.on_enable"] = [&](testing_support::test_probe&) {
        goods_when_shown = s.trip->cart_item.size();
    };

    s.pack->ScenExitCandy____();
    // Twice the 1.5 s delay, so a timer started by the first pack would have run out by now.
    s.h.run_seconds(3);
    EXPECT_FALSE(s.way_back->active_self()) << "one pack only counts";
    EXPECT_TRUE(s.trip->cart_item.empty());

    s.pack->ScenExitCandy____();
    // 1.45 s and then 0.1 s more put one check on each side of the 1.5 s delay.
    s.h.run_seconds(1.45f);
    EXPECT_FALSE(s.way_back->active_self());
    s.h.run_seconds(0.1f);
    EXPECT_TRUE(s.way_back->active_self()) << "1.5 s after the second pack";
    EXPECT_EQ(goods_when_shown, 1u) << "the candy is in the cart as the way back opens";
    ASSERT_EQ(s.trip->cart_item.size(), 1u);
    const CartItem& candy = s.trip->cart_item[0];
    // The goods-on-screen test measures the candy at this same 0.15, so a new size has to be
    // changed in both places.
    EXPECT_FLOAT_EQ(candy.size, 0.15f);
    EXPECT_EQ(candy.img, s.h->assets().sprite(candy_picture));
    EXPECT_EQ(candy.aud, s.h->assets().clip(pack_clip));
    EXPECT_TRUE(s.trip->lvl_details[0].finish);
    EXPECT_FALSE(s.trip->lvl_details[1].finish);

    // Waits past the 1.5 s delay again, so a timer started anew by the third pack would show as a
    // second candy.
    s.pack->ScenExitCandy____();
    s.h.run_seconds(2);
    EXPECT_EQ(s.trip->cart_item.size(), 1u) << "a third pack adds no second candy";
    testing_support::test_probe::reset();
}

// The counter must cope with finding no trip: nothing can go into a cart, but the player still
// gets the way out after 1.5 s.
TEST(CandyShop, WithoutATripThePacksStillOpenTheWayBack) {
    CandyShop s(false);
    s.pack->ScenExitCandy____();
    s.pack->ScenExitCandy____();
    s.h.run_seconds(1.6f);
    EXPECT_TRUE(s.way_back->active_self());
}

TEST(CandyShop, ThePartyCheersAtOnceClapsAtHalfASecondAndWinsAtOneAndAHalf) {
    CandyShop s;
    // The pack is given no pointer to this particle system, so the object's name has to stay as it
    // is.
    auto* confetti =
        s.h->create_object("Particle System_2").add_component<engine::ParticleSystem>();
    s.h.step();
    s.pack->partyFX();
    s.h.step();
    EXPECT_TRUE(confetti->is_playing());
    EXPECT_EQ(s.played("Confittysnd"), 1);
    EXPECT_EQ(s.played("Clapsnd"), 0);
    // The waits add up from the call, plus one frame: 0.45 s is before the claps and 0.55 s after
    // them, then 1.43 s is before the win sound and 1.53 s after it.
    s.h.run_seconds(0.45f);
    EXPECT_EQ(s.played("Clapsnd"), 0);
    s.h.run_seconds(0.1f);
    EXPECT_EQ(s.played("Clapsnd"), 1);
    s.h.run_seconds(0.88f);
    EXPECT_EQ(s.played("WinWin"), 0);
    s.h.run_seconds(0.1f);
    EXPECT_EQ(s.played("WinWin"), 1);
}

TEST(CandyShop, FillingHandlersShowHideAndSetTheEffects) {
    CandyShop s;
    engine::Animator* character = s.animated("char");
    engine::Animator* sparkle = s.animated("sparkle");
    engine::Object& filled = s.h->create_object("filled");
    engine::Object& shown_panel = s.h->create_object("shown_panel");
    engine::Object& pour = s.h->create_object("pour");
    engine::Object& effect_panel = s.h->create_object("effect_panel");
    engine::Object& effect_panel2 = s.h->create_object("effect_panel2");
    engine::Object& check = s.h->create_object("check");
    engine::Object& selected = s.h->create_object("selected");
    engine::Object& mark3 = s.h->create_object("mark3");
    engine::Object& mark4 = s.h->create_object("mark4");
    // What the handlers show starts hidden; what they hide, such as the pour and the marks, is
    // left on. Otherwise a handler that did nothing would pass.
    for (engine::Object* o : {&filled, &shown_panel, &check, &selected}) o->set_active(false);
    auto* filling = s.h->create_object("filling").add_component<Candy_>();
    filling->Filled_Pack1 = &filled;
    // `Panel` and `panel` are two fields that differ only in case: the first is shown with the
    // filled pack, the second is hidden when the effect stops.
    filling->Panel = &shown_panel;
    filling->particle1 = &pour;
    filling->Char = character;
    filling->panel = &effect_panel;
    s.pack->Char = character;
    s.pack->panel = &effect_panel;
    s.pack->panel2 = &effect_panel2;
    s.pack->Check_Mark1 = &check;
    s.pack->Selected_Item = &selected;
    s.pack->Selected_Mark3 = &mark3;
    s.pack->Selected_Mark4 = &mark4;
    s.pack->Check_Mark1_Effect = sparkle;
    s.h.step();

    filling->Filling_Candy();
    // 2.95 s and 3.05 s lie on either side of the 3 s the filling takes.
    s.h.run_seconds(2.95f);
    EXPECT_FALSE(filled.active_self());
    EXPECT_TRUE(pour.active_self());
    s.h.run_seconds(0.1f);
    EXPECT_TRUE(filled.active_self() && shown_panel.active_self());
    EXPECT_FALSE(pour.active_self()) << "the pour stops as the pack shows full";

    filling->Effect_Start();
    EXPECT_TRUE(character->get_bool("Effect_Start"));
    filling->Effect_Stop();
    EXPECT_FALSE(character->get_bool("Effect_Start"));
    EXPECT_FALSE(effect_panel.active_self());

    // Both components share this panel and the filling has just hidden it. It is shown again so
    // that the pack's own stop has something to hide.
    effect_panel.set_active(true);
    s.pack->Effect_Start();
    EXPECT_TRUE(character->get_bool("Effect_Start"));
    s.pack->Effect_Stop();
    EXPECT_FALSE(character->get_bool("Effect_Start"));
    // Holds only if both panels are off; the second one is known to the pack alone.
    EXPECT_FALSE(effect_panel.active_self() || effect_panel2.active_self());
    s.pack->CheckMark1();
    EXPECT_TRUE(check.active_self());
    s.pack->CheckMark1_Effect();
    EXPECT_TRUE(sparkle->get_bool("Effect1"));
    s.pack->CheckMark1_FXstop();
    EXPECT_FALSE(sparkle->get_bool("Effect1"));
    s.pack->popupItem();
    EXPECT_TRUE(selected.active_self());
    s.pack->Selectiondisable();
    EXPECT_FALSE(mark3.active_self() || mark4.active_self());

    filling->BTN_Blink();
    s.h.step();
    EXPECT_EQ(s.played("Blink_Sound"), 1);
}

TEST(CandyShop, TheShopSoundsPlayAndTheEffectRollsTheListDown) {
    CandyShop s;
    // Nothing links the menu to the sounds, so the effect handler has to find it in the world by
    // itself.
    auto* menu = s.h->create_object("Content").add_component<scr_scrollMenu>();
    engine::Object& speaker = s.h->create_object("intro");
    // This source sits on the same object as the sounds component, and it is the one `play_sound`
    // is expected to play.
    speaker.add_component<engine::AudioSource>()->clip =
        s.h->assets().clip("audio/checkout/key_9.ogg");
    auto* sounds = speaker.add_component<IntroSound>();
    const char* clips[] = {"audio/checkout/key_3.ogg", "audio/checkout/key_4.ogg",
                           "audio/checkout/key_5.ogg", "audio/checkout/key_6.ogg",
                           "audio/checkout/key_7.ogg"};
    // Clips, fields and handlers are matched by index, so the three lists must keep one order:
    // entry 3, for example, is key_6.ogg, `DragSound2` and `DragSound`.
    engine::Ref<engine::AudioSource>* fields[] = {&sounds->Falling1, &sounds->Effect,
                                                  &sounds->particle, &sounds->DragSound2,
                                                  &sounds->GreatSnd};
    for (int n = 0; n < 5; ++n) {
        auto* source = s.h->create_object("sound").add_component<engine::AudioSource>();
        source->clip = s.h->assets().clip(clips[n]);
        *fields[n] = source;
    }
    s.h.step();
    const std::function<void()> handlers[] = {
        [&] { sounds->FallingSound(); }, [&] { sounds->EffectSound(); },
        [&] { sounds->ParticleSound(); }, [&] { sounds->DragSound(); },
        [&] { sounds->GreatSound(); }};
    for (int n = 0; n < 5; ++n) {
        handlers[n]();
        // Entry 1 is the effect handler. The direction is read straight after the call, before
        // another frame runs.
        if (n == 1) {
            EXPECT_EQ(menu->scroll, "down") << "the effect rolls the list";
        }
        s.h.step();
        EXPECT_EQ(s.h.times_played(clips[n]), 1) << n;
    }
    sounds->play_sound();
    s.h.step();
    EXPECT_EQ(s.h.times_played("audio/checkout/key_9.ogg"), 1) << "the help on its own object";
}

}  // namespace
