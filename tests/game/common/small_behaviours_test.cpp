// The small switching, sound, animator and placement behaviours that scenes attach to their
// objects. Alike behaviours share one table: what the case does, and when its effect shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "game/common/AnimationBlink.h"
#include "game/common/AnimatorSeqBoolController.h"
#include "game/common/Button_Click.h"
#include "game/common/FollowAnObject.h"
#include "game/common/MoveObjFromPosAtoB.h"
#include "game/common/ObjectStayInsideBoundary.h"
#include "game/common/SceenTimerOff_er.h"
#include "game/common/ScrollThePopUpWhenEnding.h"
#include "game/common/StarFXSound.h"
#include "game/common/StayOnSight.h"
#include "game/common/Zombie.h"
#include "game/common/show_hide.h"
#include "game/common/sound_players.h"
#include "game/floor/Door_Sound.h"
#include "game/shelf/scr_scrollMenu.h"
#include "tests/support/harness.h"

namespace {

// Three different clips let a case tell which one was played: the second voice line must count 1
// while the other two stay at 0.
constexpr const char* clip_a = "audio/checkout/key_1.ogg";
constexpr const char* clip_b = "audio/checkout/key_2.ogg";
constexpr const char* clip_c = "audio/checkout/key_3.ogg";

// "flag" starts false, so a case that finds it true has seen the behaviour set it. "blink" lasts
// 0.1 s and then gives way to "rest", which lets a later replay show up as a fresh entry into the
// state.
constexpr const char* two_state_controller = R"({
  "parameters": {"flag": false},
  "states": [{"name": "rest", "duration": 10}, {"name": "blink", "duration": 0.1}],
  "transitions": [{"from": "blink", "to": "rest"}]
})";

// A scene of plain pieces: "target" (shown), "other" (shown), "item" with a hidden image, a
// speaker and an animated "face".
struct Pieces {
    // Each Pieces brings its own harness, so play counts, logs and scene objects start afresh with
    // every case. The pointers below refer to objects created through this harness and are not
    // freed here.
    testing_support::Harness h;
    engine::Object* target = nullptr;
    engine::Object* other = nullptr;
    engine::Image* item_image = nullptr;
    engine::AudioSource* speaker = nullptr;
    engine::Animator* face = nullptr;

    // The controller is registered under its path before the face asks for that path. The item's
    // picture starts switched off so that its later appearance is a visible change; target and
    // other stay shown, and a case that needs them hidden does that itself.
    Pieces() {
        h->service<engine::Animators>().add_controller("anim/test_two_states.json",
                                                       two_state_controller);
        target = &h->create_object("target");
        other = &h->create_object("other");
        item_image = h->create_object("item").add_component<engine::Image>();
        item_image->set_enabled(false);
        speaker = h->create_object("speaker").add_component<engine::AudioSource>();
        face = h->create_object("face").add_component<engine::Animator>();
        face->set_controller("anim/test_two_states.json");
    }
    const engine::AudioClip* clip(const char* path) { return h->assets().clip(path); }
    int played(const char* path) const { return h.times_played(path); }
    template <class B>
    B* on(const char* name) {
        // Every call creates another object, even under a name already used. The screen keeper
        // test relies on this to imitate repeated visits, and the ending test relies on the name
        // "Content" to have its list found.
        return h->create_object(name).add_component<B>();
    }
};

// One row of the table. With a positive `when`, the effect must be false 0.05 s before that time
// and true 0.05 s after it. With 0 there is no earlier check, so `act` has to set up the opposite
// state or the row proves nothing.
struct TimedCase {
    const char* name;
    // Builds the case's behaviour on the pieces and calls what a scene would call.
    std::function<void(Pieces&)> act;
    // Seconds after the call at which the effect shows (0: by the next frame).
    float when;
    // Runs twice for a timed row, so it should only read state and never change it.
    std::function<bool(Pieces&)> effect;
};

// Rows that call a method step once between attaching the behaviour and the call, which gives it a
// frame to start up. Rows without a call, such as the sounds on first showing, take their effect
// from that first frame itself.
const std::vector<TimedCase> timed_cases = {
    {"a timed object hides itself after its timer",
     [](Pieces& p) { p.target->add_component<TurnThisObjectOnOffTimed>()->timer = 1.5f; }, 1.5f,
     [](Pieces& p) { return !p.target->active_self(); }},
    {"SeObjActive shows its object at once",
     [](Pieces& p) {
         // Pieces leaves the target shown, so without this the effect would already hold before
         // the call.
         p.target->set_active(false);
         auto* b = p.on<SetObjActive>("switch");
         b->obj = p.target;
         p.h.step();
         b->SeObjActive();
     },
     0, [](Pieces& p) { return p.target->active_self(); }},
    {"SeObjActive shows the item's picture 4.3 s later",
     [](Pieces& p) {
         // The same call as in the row above, watched for its delayed half. The row sets only
         // `obj`; the item's picture is not handed to the behaviour. It must still be off at 4.25
         // s and on by 4.35 s.
         auto* b = p.on<SetObjActive>("switch");
         b->obj = p.target;
         p.h.step();
         b->SeObjActive();
     },
     4.3f, [](Pieces& p) { return p.item_image->enabled(); }},
    {"SeObjDeActive hides its object",
     [](Pieces& p) {
         auto* b = p.on<SetObjDeActive>("switch");
         b->obj = p.target;
         p.h.step();
         b->SeObjDeActive();
     },
     0, [](Pieces& p) { return !p.target->active_self(); }},
    {"objects listed to go hide as the list's object wakes",
     [](Pieces& p) {
         engine::Object& holder = p.h->create_object("holder");
         // The holder is hidden while the behaviour is added and its list filled, so waking
         // happens only at set_active(true), with both objects already listed. On a shown holder
         // it could wake with an empty list and hide nothing.
         holder.set_active(false);
         auto* b = holder.add_component<SetObjOFF_Awake>();
         b->obj = {p.target, p.other};
         holder.set_active(true);
     },
     0, [](Pieces& p) { return !p.target->active_self() && !p.other->active_self(); }},
    {"a star effect's end shows one object and hides the others",
     [](Pieces& p) {
         // Only the object to be shown needs hiding here; `other` starts shown, so both halves of
         // the effect are real changes.
         p.target->set_active(false);
         auto* b = p.on<StarFXSound>("star");
         b->gogogo = p.target;
         b->nogo = {p.other};
         p.h.step();
         b->SetThisStuffActive();
     },
     0, [](Pieces& p) { return p.target->active_self() && !p.other->active_self(); }},
    {"PlayVoice2 plays the second line",
     [](Pieces& p) {
         auto* b = p.on<PlaySound>("voice");
         b->As = p.speaker;
         b->Ac = p.clip(clip_a);
         b->Ac2 = p.clip(clip_b);
         b->Ac3 = p.clip(clip_c);
         p.h.step();
         b->PlayVoice2();
     },
     0,
     [](Pieces& p) {
         return p.played(clip_b) == 1 && p.played(clip_a) == 0 && p.played(clip_c) == 0;
     }},
    {"a sound on an object plays its clip as the object first shows",
     [](Pieces& p) {
         auto* b = p.on<PlaySoundOnActive>("jingle");
         b->As = p.speaker;
         b->audioClip = p.clip(clip_c);
     },
     0, [](Pieces& p) { return p.played(clip_c) == 1; }},
    {"a sound on an object without its own clip plays the source's",
     [](Pieces& p) {
         // The behaviour's own clip stays unset, so a play of this one can only come from the
         // source's clip.
         p.speaker->clip = p.clip(clip_a);
         p.on<PlaySoundOnActive>("jingle")->As = p.speaker;
     },
     0, [](Pieces& p) { return p.played(clip_a) == 1; }},
    {"the entrance door plays its sound as it opens",
     [](Pieces& p) {
         p.speaker->clip = p.clip(clip_b);
         auto* b = p.on<Door_Sound>("door");
         b->DoorSound = p.speaker;
         p.h.step();
         b->openDoor();
     },
     0, [](Pieces& p) { return p.played(clip_b) == 1; }},
    {"an animator's path is switched by name",
     [](Pieces& p) {
         auto* b = p.on<AnimatorSeqBoolController>("paths");
         b->PathToActivate = "flag";
         b->animator = p.face;
         p.h.step();
         b->SetOnlyOnePathActive(true);
     },
     0, [](Pieces& p) { return p.face->get_bool("flag"); }},
};

// Each row runs on fresh pieces that have already had one frame, so one row's switches and sounds
// cannot leak into the next.
TEST(SmallBehaviours, EachShowsItsEffectAtItsTimeAndNotBefore) {
    for (const TimedCase& c : timed_cases) {
        SCOPED_TRACE(c.name);
        Pieces p;
        p.h.step();
        c.act(p);
        if (c.when > 0) {
            // For the 1.5 s timer this checks at 1.45 s and again at 1.55 s. An effect that comes
            // early fails the first check, a late one the second.
            p.h.run_seconds(c.when - 0.05f);
            EXPECT_FALSE(c.effect(p)) << "too early";
            p.h.run_seconds(0.1f);
        } else {
            p.h.step();
        }
        EXPECT_TRUE(c.effect(p));
    }
}

// The clip index runs 0, 1, 2 over a list of two. Calls one and two play clip_a and clip_b; the
// third finds no entry at index 2, logs that number and plays nothing.
TEST(SmallBehaviours, StarSoundsPlayTheirClipsInTurnAndStaySilentPastTheLast) {
    Pieces p;
    engine::Object& star = p.h->create_object("star");
    // The star carries its own source; the test never assigns one to the behaviour.
    star.add_component<engine::AudioSource>();
    auto* b = star.add_component<StarFXSound>();
    b->audioClip = {p.clip(clip_a), p.clip(clip_b)};
    b->i = 5;  // the count a scene left behind starts again at the start
    p.h.step();
    const char* expected[] = {clip_a, clip_b};
    for (int call = 0; call < 2; ++call) {
        b->PlayAudio();
        p.h.step();
        EXPECT_EQ(p.played(expected[call]), 1) << call;
    }
    b->PlayAudio();
    p.h.step();
    // The sum catches both ways of going wrong: wrapping round to clip_a or repeating clip_b would
    // make it 3.
    EXPECT_EQ(p.played(clip_a) + p.played(clip_b), 2) << "a third call has no clip to play";
    EXPECT_TRUE(p.h.logged("no clip 2"));
}

// The clicks probe each edge of the strip, measured from the top left: x from 20 up to but not
// including 120, y from 20 up to but not including 40. So 119,39 still plays, while 120,30 and
// 60,40 do not.
TEST(SmallBehaviours, AClickPlaysOnlyInsideTheStripAtTheTopLeft) {
    struct Click {
        engine::Vec2 from_top_left;
        bool plays;
    };
    const Click clicks[] = {
        {{20, 20}, true},  {{119, 39}, true}, {{120, 30}, false},
        {{60, 40}, false}, {{19, 30}, false}, {{60, 19}, false},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(testing::Message() << click.from_top_left.x << "," << click.from_top_left.y);
        Pieces p;
        p.speaker->clip = p.clip(clip_a);
        p.on<Button_Click>("clicker")->sound = p.speaker;
        p.h.step();
        // Mouse positions count y from the bottom of the screen, so the distance from the top is
        // flipped. On a screen 1080 high, a point 20 below the top becomes y 1060.
        const float height = p.h->service<engine::Platform>().screen_size().y;
        const engine::Vec2 at{click.from_top_left.x, height - click.from_top_left.y};
        p.h.mouse_down(at);
        // Press and release fall in separate frames, and the three frames afterwards give a
        // wrongly repeated sound time to show in the count.
        p.h.step();
        p.h.mouse_up(at);
        p.h.step(3);
        EXPECT_EQ(p.played(clip_a), click.plays ? 1 : 0) << "one click plays at most once";
    }
}

// Records the frames from one play to the next, so every interval includes the 0.1 s of the blink
// itself. The loop ends after 30 plays or 3600 frames, which is 60 s; even at about 5.1 s an
// interval that leaves room for the ten plays required below.
TEST(SmallBehaviours, ABlinkReplaysItsStateAtPausesOfZeroToFiveWholeSeconds) {
    Pieces p;
    auto* blink = p.on<AnimationBlink>("blinker");
    blink->anim = p.face;
    blink->Anim_Name = "blink";
    std::vector<int> pauses;
    int frames_since = 0;
    bool was_blinking = false;
    float last_time = 0;
    for (int frame = 0; frame < 60 * 60 && pauses.size() < 30; ++frame) {
        p.h.step();
        ++frames_since;
        const bool blinking = p.face->is_in_state("blink");
        // A new play: the state is entered, or it starts over from its beginning.
        if (blinking && (!was_blinking || p.face->state_time() < last_time)) {
            pauses.push_back(frames_since);
            frames_since = 0;
        }
        // Both values are kept on every frame. After a rest `last_time` holds the rest's time,
        // which does no harm because `was_blinking` is then false and decides alone. The time
        // comparison matters when a 0 s pause restarts the blink without leaving its state.
        was_blinking = blinking;
        last_time = p.face->state_time();
    }
    ASSERT_GE(pauses.size(), 10u);
    bool short_pause = false;
    // Starts at 1 because the first entry measures from the start of the test to the first play,
    // not between two plays.
    for (std::size_t n = 1; n < pauses.size(); ++n) {
        const float seconds = static_cast<float>(pauses[n]) / 60.0f;
        // The longest pause of 5 s plus the 0.1 s blink, with 0.2 s of slack for frame rounding.
        EXPECT_LE(seconds, 5.1f + 0.2f);
        // Half a second separates a 0 s pause, seen as roughly the blink's 0.1 s, from the next
        // whole second.
        short_pause |= seconds < 0.5f;
    }
    EXPECT_TRUE(short_pause) << "a drawn pause of 0 s replays with no wait";
}

// Per-frame placement: where the object stands after frames of the behaviour.
struct PlacementCase {
    const char* name;
    engine::Vec3 start;
    std::function<void(Pieces&, engine::Object&)> attach;
    int frames;
    engine::Vec3 expected;
};

// Every case sets the start position before attaching the behaviour, then compares all three axes,
// so an axis that should be left alone is checked as well.
TEST(SmallBehaviours, PlacementKeepersPutTheirObjectWhereTheySay) {
    const std::vector<PlacementCase> cases = {
        {"a glide toward B arrives exactly and stays",
         {0, 0, 0},
         [](Pieces& p, engine::Object& o) {
             p.target->transform.position = {1, 2, 0};
             auto* b = o.add_component<MoveObjFromPosAtoB>();
             // At 60 frames a second this moves 0.1 a frame. B is about 2.24 away and is reached
             // in 23 frames; the rest of the 40 would reveal an overshoot or a drift.
             b->speed = 6;
             b->EndPosB = p.target;
             p.target->transform.position = {1, 2, 0};
         },
         40,
         {1, 2, 0}},
        {"a glide toward B moves by speed times frame time",
         {0, 0, 0},
         [](Pieces& p, engine::Object& o) {
             p.target->transform.position = {10, 0, 0};
             auto* b = o.add_component<MoveObjFromPosAtoB>();
             // 6 units a second for 6 frames of 1/60 s gives the expected 0.6.
             b->speed = 6;
             b->EndPosB = p.target;
         },
         6,
         {0.6f, 0, 0}},
        {"a follower takes the tracked x only",
         {0, 3, 1},
         [](Pieces& p, engine::Object& o) {
             // The target's y and z differ from the follower's 3 and 1, so copying more than x
             // would fail.
             p.target->transform.position = {-7, 9, 0};
             o.add_component<FollowAnObject>()->track = p.target;
         },
         1,
         {-7, 3, 1}},
        {"a bounded object is held at its upper limit, at depth -10",
         {50, 1, 0},
         [](Pieces&, engine::Object& o) {
             auto* b = o.add_component<ObjectStayInsideBoundary>();
             b->xBoundaryLowerLimit = -5;
             b->xBoundaryUpperLimit = 20;
         },
         1,
         {20, 1, -10}},
        {"a bounded object inside its limits keeps its x",
         {3, 1, 0},
         [](Pieces&, engine::Object& o) {
             auto* b = o.add_component<ObjectStayInsideBoundary>();
             b->xBoundaryLowerLimit = -5;
             b->xBoundaryUpperLimit = 20;
         },
         1,
         {3, 1, -10}},
        {"an object in sight is held above -2",
         {4, -6, 2},
         [](Pieces&, engine::Object& o) { o.add_component<StayOnSight>(); },
         1,
         {4, -2, 0}},
        {"an object in sight is held below 4",
         {4, 9, 0},
         [](Pieces&, engine::Object& o) { o.add_component<StayOnSight>(); },
         1,
         {4, 4, 0}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pieces p;
        engine::Object& o = p.h->create_object("mover");
        o.transform.position = c.start;
        c.attach(p, o);
        p.h.step(c.frames);
        const engine::Vec3 at = o.position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-3f);
    }
}

// Only the object's name tells the two kinds apart: "Car Model" drives toward positive x and "Bus"
// toward negative x. A car past the far edge reappears at the opposite one, 191 becoming -190,
// while one beyond the edge it drives away from, such as -195, stays where it is.
TEST(SmallBehaviours, CarsLoopAcrossTheSceneFacingWhereTheyDrive) {
    struct Car {
        const char* name;
        float start_x;
        float x_next_frame;
        float drives;  // sign of the velocity
    };
    const Car cars[] = {
        {"Car Model", 191, -190, +1},
        {"Car Model", -195, -195, +1},
        {"Bus", -191, 190, -1},
        {"Bus", 195, 195, -1},
    };
    for (const Car& car : cars) {
        SCOPED_TRACE(testing::Message() << car.name << " from " << car.start_x);
        Pieces p;
        engine::Object& o = p.h->create_object(car.name);
        o.transform.position = {car.start_x, 1, 0};
        o.transform.scale = {-2, 2, 1};  // drawn facing the wrong way
        auto* body = o.add_component<engine::Rigidbody2D>();
        // Without gravity the body's motion comes from the behaviour alone.
        body->set_gravity_scale(0);
        auto* zombie = o.add_component<Zombie>();
        p.h.step();
        // The tolerance leaves room for the distance driven within the frame.
        EXPECT_NEAR(o.position().x, car.x_next_frame, 0.2f);
        EXPECT_EQ(zombie->dirX, car.drives);
        p.h.step(3);
        EXPECT_GT(body->velocity().x * car.drives, 0);
        // A positive scale means facing the kind's own driving direction, not positive x: the bus
        // also ends at 2 while driving toward negative x. The size of 2 is kept and only the sign
        // changes.
        EXPECT_FLOAT_EQ(o.transform.scale.x, 2) << "turned to face where it drives";
        // The middle of the scene is far from both edges, so the reversed car turns without also
        // being moved across.
        o.transform.position = {0, 1, 0};
        zombie->dirX = -car.drives;
        p.h.step();
        EXPECT_FLOAT_EQ(o.transform.scale.x, -2) << "a turn of direction turns the car";
    }
}

// Each visit adds another keeper under the same name. The test pins that one is left and that it
// is kept alive, not which of the three copies it is.
TEST(SmallBehaviours, TheScreenKeeperKeepsOneCopyAcrossVisits) {
    Pieces p;
    for (int visit = 0; visit < 3; ++visit) {
        p.on<SceenTimerOff_er>("screen_keeper");
        p.h.step(2);
    }
    EXPECT_EQ(p.h->find_components<SceenTimerOff_er>(true).size(), 1u);
    EXPECT_TRUE(p.h->find("screen_keeper")->kept_alive());
    EXPECT_TRUE(p.h->service<engine::Platform>().screen_kept_awake());
}

// The ending is never given the menu; it finds the list under the name "Content" and steers it
// through its `scroll` text, "down" to roll and empty to stop.
TEST(SmallBehaviours, TheEndingRollsTheDepartmentListAndShowsTheBlocker) {
    Pieces p;
    auto* menu = p.on<scr_scrollMenu>("Content");
    auto* ending = p.on<ScrollThePopUpWhenEnding>("ending");
    p.target->set_active(false);
    ending->PopBlocker = p.target;
    p.h.step();
    ending->ScrollThePopUp();
    EXPECT_EQ(menu->scroll, "down");
    EXPECT_TRUE(p.target->active_self());
    ending->ScrollPopUpStop();
    EXPECT_EQ(menu->scroll, "");

    // A hidden list counts as missing, so hiding it is enough to reach the logged message.
    menu->object().set_active(false);
    ending->ScrollThePopUp();
    EXPECT_TRUE(p.h.logged("no list \"Content\"")) << "a missing list is named, not a crash";
}

}  // namespace

namespace {

// Where the game's own scenes give these behaviours their jobs: the screen kept awake from
// the intro on, the terminal's spoken steps, the prize machine's star twinkling now and then.
TEST(SmallBehavioursInPlace, TheyDoTheirJobsInTheGamesScenes) {
    {
        // Each block has its own harness, so scenes and play counts do not carry over between the
        // three checks.
        testing_support::Harness h;
        h->scenes().load_build_list();
        ASSERT_TRUE(h->scenes().load_now("0_IntroScene"));
        h.step();
        // The test loads only the intro; the move to the play scene must happen by itself within
        // this time. The checks after it therefore show that the keeper outlived the change of
        // scene.
        h.run_seconds(4.5f);
        ASSERT_EQ(h->scenes().active_scene_name(), "0_PlayGameScene");
        EXPECT_TRUE(h->service<engine::Platform>().screen_kept_awake());
        EXPECT_NE(h->find_component<SceenTimerOff_er>(true), nullptr) << "lives on past the intro";
    }
    {
        testing_support::Harness h;
        h->scenes().load_build_list();
        ASSERT_TRUE(h->scenes().load_now("Level_Billing"));
        h.step();
        engine::Object* machine = h->find_any("card_machine");
        ASSERT_NE(machine, nullptr);
        auto* voices = machine->get_component<PlaySound>();
        ASSERT_NE(voices, nullptr);
        auto* terminal = machine->get_component<engine::Animator>();
        // The test calls no voice method. It only plays the terminal's states, and each spoken
        // step has to follow from its state within the time allowed.
        terminal->play("3");
        h.run_seconds(1.05f);
        EXPECT_EQ(h.times_played("audio/checkout/press_keys.ogg"), 1);
        terminal->play("2");
        h.run_seconds(1.2f);
        EXPECT_EQ(h.times_played("audio/checkout/tap_green.ogg"), 1);
    }
    {
        testing_support::Harness h;
        h->scenes().load_build_list();
        ASSERT_TRUE(h->scenes().load_now("reward"));
        h.step();
        engine::Object* star = h->find_any("star_fx");
        ASSERT_NE(star, nullptr);
        ASSERT_NE(star->get_component<AnimationBlink>(), nullptr);
        auto* twinkle = star->get_component<engine::Animator>();
        int twinkles = 0;
        std::string last;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            h.step();
            // Counts entries into the state, so a twinkle lasting many frames counts once. A
            // restart that never leaves the state is not counted, which makes the total a lower
            // bound for the 20 s watched.
            if (twinkle->current_state() == "twinkle" && last != "twinkle") ++twinkles;
            last = twinkle->current_state();
        }
        EXPECT_GE(twinkles, 3) << "twinkles again and again, not once";
    }
}

}  // namespace
