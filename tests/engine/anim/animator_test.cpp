/*
 * Checks the animator against one small door controller and the controller parser against good and
 * bad JSON. The fixture writes the controller and its pictures into scratch content, builds a door
 * with two children, and lets the animator drive them while probes record the events that arrive.
 * The tests set a parameter or play a state, step whole frames of 1/60 s, and compare state, pose
 * and recorded calls with the clip's times. Expected values therefore follow from frame counts,
 * and a change to a time in the JSON shifts the numbers in the tests. The parser tests need no
 * objects and call the parser directly with the harness's assets.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_content.h"

namespace {

namespace fs = std::filesystem;
using engine::Animator;
using engine::Vec2;
using testing_support::Harness;

// Records the events it receives, in order of arrival. It is also the target of the "enabled"
// track in "blink".
class AnimatorTestProbe : public engine::Component {
    ENGINE_CLASS(AnimatorTestProbe)
  public:
    std::vector<std::string> calls;
    // The argument becomes part of the recorded text, so counting "hit:7" checks both that the
    // event came and that it carried 7.
    void on_hit(int v) { calls.push_back("hit:" + std::to_string(v)); }
    void on_done() { calls.push_back("done"); }
    void on_tick() { calls.push_back("tick"); }
    void on_shake() { calls.push_back("shake"); }
    // Counts exact matches of the whole text: "hit" would not count a "hit:7".
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

ENGINE_REGISTER(AnimatorTestProbe)
void AnimatorTestProbe::describe(engine::ClassBuilder<AnimatorTestProbe>& c) {
    // The events in the controller name their operation by these strings, so a name changed here
    // must change in the JSON too.
    c.operation("on_hit", &AnimatorTestProbe::on_hit);
    c.operation("on_done", &AnimatorTestProbe::on_done);
    c.operation("on_tick", &AnimatorTestProbe::on_tick);
    c.operation("on_shake", &AnimatorTestProbe::on_shake);
}

// Event and key times sit between frame times (1/60 s) so float sums never land on them.
const char* door_controller = R"({
  "parameters": {"open": false, "broken": false},
  "default_state": "closed",
  "states": [
    {"name": "closed", "duration": 1, "loop": true,
     "tracks": [{"property": "position", "keys": [{"time": 0, "value": [0, 0]}]}]},
    {"name": "opening", "duration": 0.99,
     "tracks": [
       {"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.99, "value": [2, 4]}]},
       {"target": "lid", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.51, "value": false}]},
       {"target": "lid", "component": "Image", "property": "color",
        "keys": [{"time": 0, "value": [1, 0, 0, 1]}, {"time": 0.99, "value": "#0000ff"}]}
     ],
     "events": [{"time": 0.21, "operation": "on_hit", "argument": 7}, {"time": 0.99, "operation": "on_done"}]},
    {"name": "open", "duration": 0.5, "loop": true, "events": [{"time": 0, "operation": "on_tick"}]},
    {"name": "shaking", "duration": 0.3, "events": [{"time": 0, "operation": "on_shake"}]},
    {"name": "blink", "duration": 1,
     "tracks": [
       {"target": "lid", "property": "sprite", "keys": [{"time": 0, "value": "art/t/a.svg"}, {"time": 0.41, "value": "art/t/b.svg"}]},
       {"component": "AnimatorTestProbe", "property": "enabled", "keys": [{"time": 0, "value": true}, {"time": 0.41, "value": false}]},
       {"property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.8, "value": 3}]},
       {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.8, "value": 90}]},
       {"target": "panel", "property": "size", "keys": [{"time": 0, "value": [100, 50]}, {"time": 1, "value": [200, 150]}]}
     ]}
  ],
  "transitions": [
    {"from": "closed", "to": "opening", "when": {"open": true}},
    {"from": "opening", "to": "open"},
    {"from": "open", "to": "closed", "when": {"open": false}},
    {"from": "any", "to": "shaking", "when": {"broken": true}}
  ]
})";

// A door with the children "lid" and "panel", which the controller's tracks name as targets; a
// track without a target moves the door itself. Every test starts with the controller set, no
// frame run and "closed" as the current state.
class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        // The pictures have to exist by the time the controller is read, since a sprite key that
        // names a missing file makes the parser refuse the whole controller.
        content_.write("anim/door.json", door_controller);
        content_.write("art/t/a.svg",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
        content_.write("art/t/b.svg",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"/>)");
        content_.make_harness();
        door_ = &h()->create_object("door");
        lid_ = &h()->create_object("lid", door_);
        panel_ = &h()->create_object("panel", door_);
        image_ = lid_->add_component<engine::Image>();
        panel_rect_ = panel_->add_component<engine::UiRect>();
        probe_ = door_->add_component<AnimatorTestProbe>();
        // The child can take the same operations as the door, so an event passed down to it would
        // leave a trace here.
        lid_probe_ = lid_->add_component<AnimatorTestProbe>();
        anim_ = door_->add_component<Animator>();
        // Set last, once the children and the components that the tracks drive are in place.
        anim_->set_controller("anim/door.json");
    }
    Harness& h() { return content_.harness(); }
    // The door has no parent, so its own transform is compared directly with the values of the
    // position keys.
    Vec2 position() const { return door_->transform.position.xy(); }

    testing_support::ScratchContent content_;
    engine::Object* door_ = nullptr;
    engine::Object* lid_ = nullptr;
    engine::Object* panel_ = nullptr;
    engine::Image* image_ = nullptr;
    engine::UiRect* panel_rect_ = nullptr;
    AnimatorTestProbe* probe_ = nullptr;
    AnimatorTestProbe* lid_probe_ = nullptr;
    Animator* anim_ = nullptr;
};

TEST_F(AnimatorTest, StatesTransitionsKeysAndEventsFollowTheClipTimes) {
    EXPECT_EQ(anim_->current_state(), "closed");
    EXPECT_FALSE(anim_->get_bool("open"));
    anim_->set_bool("open", true);
    EXPECT_TRUE(anim_->get_bool("open"));

    // Frames counted from the one that takes the transition into "opening".
    struct Row {
        // Counted from the start of the table, not from the row before. The loop steps the
        // difference, so the rows must stay in rising order.
        int frame;
        const char* state;
        float x;  // position.x; y is twice it
        int hits, dones, ticks;
        bool lid_active;
    };
    // In "opening" x runs from 0 to 2 over 0.99 s, so after frame 12 (0.2 s) it is 2 x 0.2 / 0.99,
    // about 0.404. Rows come in pairs around an event or key: 12 and 13 around 0.21 s, 30 and 31
    // around 0.51 s. The loop of "open" lasts 30 frames, so 28 and 31 frames after its start lie
    // on either side of the wrap.
    const Row rows[] = {
        {1, "opening", 2.0f / 60 / 0.99f, 0, 0, 0, true},
        {12, "opening", 2.0f * 12 / 60 / 0.99f, 0, 0, 0,
         true},  // t 0.200: the event at 0.21 is still ahead
        {13, "opening", 2.0f * 13 / 60 / 0.99f, 1, 0, 0, true},  // t 0.217
        {30, "opening", 2.0f * 30 / 60 / 0.99f, 1, 0, 0, true},  // t 0.500
        {31, "opening", 2.0f * 31 / 60 / 0.99f, 1, 0, 0,
         false},  // t 0.517: lid switched off (step)
        {59, "opening", 2.0f * 59 / 60 / 0.99f, 1, 0, 0, false},
        {60, "opening", 2.0f, 1, 1, 0, false},  // t 1.0: clamped at the end, event fired
        {61, "open", 2.0f, 1, 1, 1, false},     // at-end transition; event at 0 fires
        {61 + 28, "open", 2.0f, 1, 1, 1, false},
        {61 + 31, "open", 2.0f, 1, 1, 2, false},  // the loop came round once
    };
    int frame = 0;
    for (const Row& row : rows) {
        // From the row at frame 1 to the row at frame 12 this runs 11 frames.
        h().step(row.frame - frame);
        frame = row.frame;
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(anim_->current_state(), row.state);
        EXPECT_NEAR(position().x, row.x, 1e-4f);
        // The keys end at (2, 4), so y is twice x at every time; its tolerance is doubled
        // likewise.
        EXPECT_NEAR(position().y, 2 * row.x, 2e-4f);
        EXPECT_EQ(probe_->count("hit:7"), row.hits);
        EXPECT_EQ(probe_->count("done"), row.dones);
        EXPECT_EQ(probe_->count("tick"), row.ticks);
        EXPECT_EQ(lid_->active_self(), row.lid_active);
    }
    // The colour blended linearly up to the end of the clip.
    EXPECT_NEAR(image_->color.r, 0.0f, 1e-4f);
    // The last key is written as "#0000ff" and the first as a list of four numbers; both forms
    // blend with each other.
    EXPECT_NEAR(image_->color.b, 1.0f, 1e-4f);
    // Events go to the animator's own object only.
    EXPECT_TRUE(lid_probe_->calls.empty());

    anim_->set_bool("open", false);
    // One frame is enough although the loop of "open" is under way: a transition with conditions
    // does not wait for the end of the clip.
    h().step();
    EXPECT_EQ(anim_->current_state(), "closed");
    // "open" has no position track and left the door at 2; the single key of "closed" brings it
    // back to 0.
    EXPECT_NEAR(position().x, 0.0f, 1e-6f);

    // "any" takes over from whatever plays, and never restarts the state it leads to.
    anim_->set_bool("broken", true);
    // 100 frames are far more than the 0.3 s (18 frames) of "shaking", and "broken" stays true
    // throughout. Were the state entered again, its event at time 0 would be counted more than
    // once.
    h().step(100);
    EXPECT_EQ(anim_->current_state(), "shaking");
    EXPECT_EQ(probe_->count("shake"), 1);
    // "shaking" neither loops nor has a transition out, so the animator rests at its end.
    EXPECT_TRUE(anim_->state_finished());
}

TEST_F(AnimatorTest, ColourBlendsLinearlyBetweenKeys) {
    // play enters the state directly, with "open" still false, so no transition is needed to reach
    // it.
    anim_->play("opening");
    h().step(30);  // t = 0.5 of 0.99
    // About 0.505, so red has fallen to about 0.495 and blue has risen to about 0.505.
    float f = 0.5f / 0.99f;
    EXPECT_NEAR(image_->color.r, 1 - f, 1e-3f);
    EXPECT_NEAR(image_->color.g, 0, 1e-6f);
    EXPECT_NEAR(image_->color.b, f, 1e-3f);
}

TEST_F(AnimatorTest, StepTracksHoldUntilTheNextKeyWhileNumbersBlend) {
    anim_->play("blink");
    EXPECT_EQ(anim_->current_state(), "blink");
    // Just short of the step keys at 0.41 s, so picture and enabled flag still hold their first
    // values. The numbers are on their way: scale and rotation are halfway to their keys at 0.8 s,
    // giving 2 and 45 degrees.
    h().step(24);  // t 0.400
    ASSERT_NE(image_->sprite, nullptr);
    EXPECT_EQ(image_->sprite->name, "a");
    EXPECT_TRUE(probe_->enabled());
    EXPECT_NEAR(door_->transform.scale.x, 1 + 2 * 0.4f / 0.8f, 1e-4f);
    EXPECT_NEAR(door_->transform.scale.y, 1 + 2 * 0.4f / 0.8f, 1e-4f);
    EXPECT_NEAR(door_->transform.rotation, 45.0f, 1e-3f);
    // The size runs over the full second, so 0.4 of the way gives 100 + 0.4 x 100 = 140 and 50 +
    // 0.4 x 100 = 90.
    EXPECT_NEAR(panel_rect_->size.x, 140.0f, 1e-3f);
    EXPECT_NEAR(panel_rect_->size.y, 90.0f, 1e-3f);
    // The 25th frame passes 0.41 s, and both step tracks switch at once with nothing in between.
    h().step();  // t 0.417
    ASSERT_NE(image_->sprite, nullptr);
    EXPECT_EQ(image_->sprite->name, "b");
    EXPECT_FALSE(probe_->enabled());
}

TEST_F(AnimatorTest, TargetsAreBoundWhenTheStateStartsNotLookedUpEveryFrame) {
    anim_->play("opening");
    h().step();
    // One frame has run, so the state has its targets. From here on a search for "lid" would find
    // nothing.
    lid_->set_name("renamed");
    // 36 frames in all make 0.6 s, past the key at 0.51 s that switches the lid off; the renamed
    // object must still get it.
    h().step(35);
    EXPECT_FALSE(lid_->active_self());
    EXPECT_FALSE(h().logged("no object"));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsStillAndRestartsItsDefaultStateWhenEnabled) {
    anim_->set_bool("open", true);
    // 10 frames are about 0.167 s, which is before the event at 0.21 s.
    h().step(10);
    ASSERT_EQ(anim_->current_state(), "opening");
    Vec2 held = position();
    float held_time = anim_->state_time();

    anim_->set_enabled(false);
    // With the clock running, the clip would reach 0.5 s here and fire the event at 0.21 s, so the
    // zero hits below show that time stood still.
    h().step(20);
    EXPECT_EQ(position(), held);
    EXPECT_EQ(anim_->state_time(), held_time);
    EXPECT_EQ(probe_->count("hit:7"), 0);

    anim_->set_enabled(true);
    // Checked before any frame runs: enabling by itself puts the default state back.
    EXPECT_EQ(anim_->current_state(), "closed");
    EXPECT_FALSE(anim_->get_bool("open"));  // parameters back at their defaults
    // Had "open" kept its true value, the first of these frames would have led to "opening" again.
    h().step(5);
    EXPECT_EQ(anim_->current_state(), "closed");
    EXPECT_NEAR(position().x, 0.0f, 1e-6f);

    // An inactive object holds its animator still the same way.
    anim_->set_bool("open", true);
    // No frame runs between setting the parameter and switching the object off, so an animator
    // that kept running would take the transition to "opening" during the 20 frames.
    door_->set_active(false);
    h().step(20);
    door_->set_active(true);
    EXPECT_EQ(anim_->current_state(), "closed");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    anim_->play("opening");
    h().step(10);
    float time = anim_->state_time();
    // Counted before the wrong name is used, so that exactly one new line can be checked and not
    // just the presence of the text.
    std::size_t lines = h()->log().lines().size();

    anim_->play("flying");
    EXPECT_EQ(anim_->current_state(), "opening");
    EXPECT_EQ(anim_->state_time(), time);
    EXPECT_EQ(h()->log().lines().size(), lines + 1);
    EXPECT_TRUE(h().logged("no state \"flying\""));

    anim_->set_bool("nope", true);
    // An unknown name reads as false even after it was set to true: setting it does not create a
    // parameter.
    EXPECT_FALSE(anim_->get_bool("nope"));
    EXPECT_TRUE(h().logged("no parameter \"nope\""));
    // After both wrong names the clip simply carries on from the time it had reached.
    h().step();
    EXPECT_EQ(anim_->current_state(), "opening");
    EXPECT_GT(anim_->state_time(), time);
}

TEST_F(AnimatorTest, ParameterIdsAreResolvedOnceAndOutliveRestarts) {
    // An id is 0 or more for a known parameter. The order in which ids are given out is left open;
    // they only have to differ.
    const int open = anim_->parameter_id("open");
    const int broken = anim_->parameter_id("broken");
    ASSERT_GE(open, 0);
    ASSERT_GE(broken, 0);
    ASSERT_NE(open, broken);
    anim_->set_bool(open, true);
    EXPECT_TRUE(anim_->get_bool("open"));
    EXPECT_FALSE(anim_->get_bool(broken));
    h().step();
    EXPECT_EQ(anim_->current_state(), "opening");

    // A restart resets the values, not the list the ids point into.
    anim_->set_enabled(false);
    anim_->set_enabled(true);
    EXPECT_FALSE(anim_->get_bool(open));
    // The id taken before the restart is used again without being resolved anew, and it must still
    // drive the transition.
    anim_->set_bool(open, true);
    h().step();
    EXPECT_EQ(anim_->current_state(), "opening");

    // Resolved before its controller ever ran (a behaviour's start may come first).
    auto* late = h()->create_object("late").add_component<Animator>();
    // Disabled before it has a controller, and the path is then put straight into the field, so
    // resolving an id is what makes the controller's parameters known. The same file gives the
    // same ids as on the door, and the value reads as its default.
    late->set_enabled(false);
    late->controller = "anim/door.json";
    EXPECT_EQ(late->parameter_id("broken"), broken);
    EXPECT_FALSE(late->get_bool(broken));

    // Unknown: one log line when resolved, then silence; ids out of range touch nothing.
    std::size_t lines = h()->log().lines().size();
    const int nope = anim_->parameter_id("nope");
    EXPECT_EQ(nope, -1);
    EXPECT_TRUE(h().logged("no parameter \"nope\""));
    // The controller has two parameters, so 2 is the first id past the end; -1 and 99 lie further
    // out on either side.
    for (int id : {nope, 2, 99}) {
        anim_->set_bool(id, true);
        EXPECT_FALSE(anim_->get_bool(id)) << id;
    }
    // The one new line came from resolving "nope"; setting and reading by the three bad ids added
    // none.
    EXPECT_EQ(h()->log().lines().size(), lines + 1);
    EXPECT_TRUE(anim_->get_bool(open));
    EXPECT_FALSE(anim_->get_bool(broken));
}

// Each case must yield no controller at all and an error that contains the given piece of text, so
// the full message may also say where in the file the trouble lies.
TEST(AnimatorController, BadControllersAreRefusedWithTheReason) {
    Harness h;
    struct Case {
        const char* json;
        const char* error;
    };
    // Apart from the broken JSON, each text is well formed and wrong in one respect. The cut-off
    // one holds 11 characters, so the parser runs out of input at column 12.
    const Case cases[] = {
        {R"({"states": []})", "non-empty list"},
        {R"({"states": [{"name": "a"}], "default_state": "b"})", "no state \"b\""},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})", "appears twice"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "z"}]})",
         "unknown state \"z\""},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "any", "to": "a", "when": {"p": true}}]})",
         "unknown parameter \"p\""},
        {R"({"states": [{"name": "a", "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": true}]}]}]})",
         "different kinds"},
        {R"({"states": [{"name": "a", "tracks": [{"property": "position", "keys": [{"time": 0, "value": 1}]}]}]})",
         "wrong kind"},
        {R"({"states": [{"name": "a", "speed": 2}]})", "unknown key \"speed\""},
        {R"({"states": [{"name": "a", "tracks": [{"property": "sprite", "keys": [{"time": 0, "value": "art/none.svg"}]}]}]})",
         "no sprite"},
        {R"({"states": )", "malformed JSON at line 1, column 12"},
        // Numbers past what any animation needs (1e39 is infinite as a float).
        {R"({"states": [{"name": "a", "tracks": [{"property": "position", "keys": [{"time": 0, "value": [1e39, 0]}]}]}]})",
         "1e+39 is beyond 1e+06 either way"},
        {R"({"states": [{"name": "a", "tracks": [{"property": "scale", "keys": [{"time": 0, "value": -2e6}]}]}]})",
         "-2e+06 is beyond"},
        {R"({"states": [{"name": "a", "tracks": [{"property": "alpha", "keys": [{"time": 1e30, "value": 1}]}]}]})",
         "time: 1e+30 is beyond"},
        {R"({"states": [{"name": "a", "duration": 1e39}]})", "\"duration\": 1e+39 is beyond"},
        {R"({"states": [{"name": "a", "events": [{"time": 0, "operation": "f", "argument": 1e39}]}]})",
         "1e+39 is beyond"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The assets are passed in because sprite keys are looked up while parsing, which is how a
        // missing picture becomes a parse error.
        auto parsed = engine::parse_animator_controller(c.json, "anim/x.json", h->assets(), error);
        EXPECT_FALSE(parsed.has_value()) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " gave: " << error;
    }
    std::string error;
    // Leaves out what may be left out: the default state, the durations and the conditions of one
    // transition. The keys of the track are given in the wrong order, 0.5 before 0.
    auto good = engine::parse_animator_controller(
        R"({"parameters": {"p": true}, "states": [{"name": "a", "tracks": [{"property": "alpha", "keys": [{"time": 0.5, "value": 1}, {"time": 0, "value": 0}]}]}, {"name": "b"}],
            "transitions": [{"from": "a", "to": "b"}, {"from": "b", "to": "a", "when": {"p": false}}]})",
        "anim/x.json", h->assets(), error);
    ASSERT_TRUE(good.has_value()) << error;
    // States are referred to by their index; with none named as default, the first one is taken.
    EXPECT_EQ(good->default_state, 0);
    EXPECT_FLOAT_EQ(good->states[0].clip.duration, 0.5f);                // from its last key
    EXPECT_FLOAT_EQ(good->states[0].clip.tracks[0].keys[0].time, 0.0f);  // keys sorted
    EXPECT_TRUE(good->transitions[0].at_end);  // no conditions: waits for the end
    // A transition with a condition is taken when the condition holds, whether or not the clip has
    // ended.
    EXPECT_FALSE(good->transitions[1].at_end);
}

// Parses every JSON file in the game's own "anim" folder, so a newly added controller is covered
// without a change here.
TEST(AnimatorController, EveryShippedControllerLoads) {
    Harness h;
    for (const auto& entry : fs::directory_iterator(h->assets().root() / "anim")) {
        if (entry.path().extension() != ".json") continue;
        // read_text takes paths relative to the content root, so the path is built anew from the
        // file name and not taken from the directory entry.
        std::string path = "anim/" + entry.path().filename().string();
        SCOPED_TRACE(path);
        std::string error;
        auto text = h->assets().read_text(path, &error);
        ASSERT_TRUE(text.has_value()) << error;
        auto parsed = engine::parse_animator_controller(*text, path, h->assets(), error);
        EXPECT_TRUE(parsed.has_value()) << error;
    }
}

TEST(AnimatorController, MissingControllerFileIsLoggedOnceAndTheAnimatorStaysIdle) {
    Harness h;
    auto& o = h->create_object("thing");
    auto* a = o.add_component<Animator>();
    a->set_controller("anim/missing.json");
    auto& o2 = h->create_object("other");
    // A second animator asks for the same missing file; the two together may log it only once, not
    // once each.
    o2.add_component<Animator>()->set_controller("anim/missing.json");
    h.step(3);
    // Without a controller there is no state, and the name reads as empty.
    EXPECT_EQ(a->current_state(), "");
    int lines = 0;
    // Lines are matched by the tag with the file's path, so other log lines do not disturb the
    // count.
    for (const auto& l : h->log().lines())
        lines += l.find("anim: [anim/missing.json]") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
