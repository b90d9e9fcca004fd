// The build list and scene changes: at once (at the end of the frame), in the background,
// kept-alive objects, and bad requests that change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/harness.h"
#include "tests/support/probe.h"
#include "tests/support/scratch_content.h"

namespace {

using engine::Object;
using testing_support::Harness;
using testing_support::test_probe;

class SceneChanges : public ::testing::Test, protected testing_support::ScratchContent {
  protected:
    void SetUp() override {
        test_probe::reset();
        // "ghost" is listed but has no file.
        write("scenes/build_list.json", R"({"scenes": ["intro", "title", "floor", "ghost"]})");
        // The root of title is title_root and its probe is labelled title. Tests look for the root
        // to see which scene is loaded, and the label starts each journal entry.
        for (const char* name : {"intro", "title", "floor"})
            write(std::string("scenes/") + name + ".json",
                  std::string(R"({"objects": [{"name": ")") + name +
                      R"(_root", "components": [{"type": "test_probe", "label": ")" + name +
                      R"("}]}]})");
        make_harness();
        ASSERT_TRUE(h()->scenes().load_build_list());
        ASSERT_TRUE(h()->scenes().load_now("intro"));
        h().step();
        // Intro has woken and run a frame by now. Clearing the journal here lets a test compare
        // all of it with one exact string.
        test_probe::reset();
    }
    void TearDown() override {
        // The harness goes first, so whatever the probes record while it is torn down is cleared
        // as well.
        drop_harness();
        test_probe::reset();
    }
    Harness& h() { return harness(); }
};

// An index is the position in the list, so floor is 2, and ghost counts towards the four although
// it has no file. Names match by exact case: Floor gives -1, as a name that is not listed.
TEST_F(SceneChanges, BuildListNamesAndIndices) {
    EXPECT_EQ(h()->scenes().build_list().size(), 4u);
    EXPECT_EQ(h()->scenes().index_of("floor"), 2);
    EXPECT_EQ(h()->scenes().index_of("Floor"), -1);
    EXPECT_EQ(h()->scenes().active_scene_name(), "intro");
    EXPECT_EQ(h()->scenes().active_scene_index(), 0);
}

// One way to ask for a load and the scene that must be active one frame later. The name serves
// readers of the table; the tests run as case0, case1 and so on, because gtest allows no spaces in
// their names.
struct LoadCase {
    const char* name;
    std::function<void(engine::Scenes&)> load;
    const char* scene;
};

class LoadAtOnce : public SceneChanges, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadAtOnce, SwitchesAtTheEndOfTheFrame) {
    Object& kept = h()->create_object("kept");
    h()->keep_alive(kept);
    // A Ref turns false once its object is destroyed, so it can be tested after the switch, where
    // a plain pointer would dangle.
    engine::Ref<Object> old_root = h()->find("intro_root");
    GetParam().load(h()->scenes());
    // Nothing changes until the frame ends; the old scene still runs this frame.
    EXPECT_EQ(h()->scenes().active_scene_name(), "intro");
    EXPECT_TRUE(old_root);
    h().step();
    EXPECT_EQ(h()->scenes().active_scene_name(), GetParam().scene);
    EXPECT_FALSE(old_root);
    EXPECT_NE(h()->find(std::string(GetParam().scene) + "_root"), nullptr);
    EXPECT_NE(h()->find("kept"), nullptr);
    // The exact string fixes the order: a full frame of the old scene, its teardown, then awake
    // and on_enable of the new one, which gets no update in the frame that switches.
    std::string j = test_probe::journal();
    EXPECT_EQ(j, "intro.fixed intro.update intro.late intro.on_disable intro.on_destroy " +
                     std::string(GetParam().scene) + ".awake " + GetParam().scene + ".on_enable");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LoadAtOnce,
    ::testing::Values(LoadCase{"by index", [](engine::Scenes& s) { s.load(2); }, "floor"},
                      LoadCase{"by name", [](engine::Scenes& s) { s.load("title"); }, "title"},
                      LoadCase{"last request wins",
                               [](engine::Scenes& s) {
                                   // The expected journal has no title entries, so the earlier
                                   // request must be dropped, not loaded and then replaced.
                                   s.load("title");
                                   s.load(2);
                               },
                               "floor"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct BadLoadCase {
    const char* name;
    std::function<void(engine::Scenes&)> load;
    const char* message;
};

class BadLoad : public SceneChanges, public ::testing::WithParamInterface<BadLoadCase> {};

TEST_P(BadLoad, LoggedAndNothingChanges) {
    std::size_t before = h()->log().lines().size();
    GetParam().load(h()->scenes());
    // Four frames leave a background load time to run into its missing file. The log must then
    // hold exactly one new line, so a failure is neither silent nor repeated.
    h().step(4);
    ASSERT_EQ(h()->log().lines().size(), before + 1);
    EXPECT_NE(h()->log().lines().back().find(GetParam().message), std::string::npos)
        << h()->log().lines().back();
    EXPECT_EQ(h()->scenes().active_scene_name(), "intro");
    EXPECT_NE(h()->find("intro_root"), nullptr);
    EXPECT_EQ(test_probe::journal().find("intro.on_destroy"), std::string::npos);
}

// With four entries, 4 is the first index past the end. Index 3 is in range and fails at the
// missing file, so its message names the path.
INSTANTIATE_TEST_SUITE_P(
    Requests, BadLoad,
    ::testing::Values(
        BadLoadCase{"negative index", [](engine::Scenes& s) { s.load(-1); }, "build index -1"},
        BadLoadCase{"index past the end", [](engine::Scenes& s) { s.load(4); }, "build index 4"},
        BadLoadCase{"unknown name", [](engine::Scenes& s) { s.load("nowhere"); }, "\"nowhere\""},
        BadLoadCase{"listed without a file", [](engine::Scenes& s) { s.load("ghost"); },
                    "scenes/ghost.json"},
        BadLoadCase{"background, bad index", [](engine::Scenes& s) { s.load_async(9); },
                    "build index 9"},
        BadLoadCase{"background, unknown name", [](engine::Scenes& s) { s.load_async("x"); },
                    "\"x\""},
        BadLoadCase{"background, no file", [](engine::Scenes& s) { s.load_async(3); },
                    "scenes/ghost.json"},
        BadLoadCase{"at once, unknown name", [](engine::Scenes& s) { s.load_now("nowhere"); },
                    "\"nowhere\""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SceneChanges, BackgroundLoadReportsProgressThenSwitches) {
    Object& kept = h()->create_object("kept");
    h()->keep_alive(kept);
    auto op = h()->scenes().load_async("floor");
    EXPECT_FALSE(op->is_done());
    EXPECT_FALSE(op->failed());
    float last = op->progress();
    int frames = 0;
    // The cap of 20 frames ends the loop if the load hangs, and the is_done check after it then
    // fails. Until the switch, progress may stand still but not fall; 1.0 is kept for a finished
    // load.
    while (!op->is_done() && frames < 20) {
        EXPECT_LE(op->progress(), 0.9f);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
        // The current scene keeps running while the next one loads.
        EXPECT_EQ(h()->scenes().active_scene_name(), "intro");
        EXPECT_NE(h()->find("intro_root"), nullptr);
        h().step();
        ++frames;
    }
    EXPECT_TRUE(op->is_done());
    EXPECT_GE(frames, 2);  // a loader screen gets to show its bar
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(op->scene_index(), 2);
    EXPECT_EQ(h()->scenes().active_scene_name(), "floor");
    EXPECT_EQ(h()->find("intro_root"), nullptr);
    EXPECT_NE(h()->find("kept"), nullptr);

    // A load at once wins over one in the background; the background one reports failure.
    auto slow = h()->scenes().load_async("title");
    h()->scenes().load("intro");
    h().step();
    EXPECT_EQ(h()->scenes().active_scene_name(), "intro");
    // These frames would let title take over if its load were still alive. Code that waits on slow
    // has to look at failed too, as is_done stays false.
    h().step(4);
    EXPECT_EQ(h()->scenes().active_scene_name(), "intro");
    EXPECT_FALSE(slow->is_done());
    EXPECT_TRUE(slow->failed());
}

// Floor is loaded twice, then title. The first level_ctrl finds no other copy and is kept, the
// second finds it and goes, and title brings none, so the kept one must be left alone.
TEST_F(SceneChanges, KeptObjectAndTheCopyThatRemovesItself) {
    // The trip controller pattern: the first copy keeps itself; later copies that a reload
    // brings remove themselves at once in awake.
    write(
        "scenes/floor.json",
        R"({"objects": [{"name": "level_ctrl", "components": [{"type": "test_probe", "label": "ctrl"}]},
                                               {"name": "after", "components": [{"type": "test_probe", "label": "after"}]}]})");
    testing_support::test_probe::actions()["ctrl.awake"] = [](test_probe& p) {
        engine::World& w = p.world();
        // A copy on its way out does not count; otherwise the new one would remove itself too and
        // none would be left.
        for (auto& root : w.roots())
            if (root.get() != &p.object() && root->name() == "level_ctrl" &&
                !root->is_being_destroyed()) {
                // The return must follow directly: neither the loop over the roots nor p may be
                // used once the object is gone.
                w.destroy_at_once(p.object());
                return;
            }
        w.keep_alive(p.object());
    };
    h()->scenes().load("floor");
    h().step();
    engine::Ref<Object> first = h()->find("level_ctrl");
    ASSERT_TRUE(first);
    h()->scenes().load("floor");
    h().step();
    h()->scenes().load("title");
    h().step();
    EXPECT_TRUE(first);
    int controllers = 0;
    for (auto& root : h()->roots()) controllers += root->name() == "level_ctrl";
    EXPECT_EQ(controllers, 1);
    EXPECT_EQ(h()->find("level_ctrl"), first.get());
    EXPECT_NE(h()->find("title_root"), nullptr);
}

}  // namespace
