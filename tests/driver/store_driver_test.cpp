// The tests' store driver: taps land where the object is seen, drags reach the input path
// frame by frame, and its failures name what went wrong.
#include "tests/support/store_driver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "tests/support/probe.h"
#include "tests/support/scratch_content.h"

namespace {

using testing_support::StoreDriver;
using testing_support::test_probe;

// An interface button and a collider whose box sits beside its object's position, both
// calling the probe; an inactive namesake of the box comes first in the file.
class Driven : public ::testing::Test {
  protected:
    void SetUp() override {
        // The probe's journal and actions are reached through the class, not through an instance,
        // so they are shared between tests. They are reset here and again in TearDown.
        test_probe::reset();
        content_.write("scenes/build_list.json", R"({"scenes": ["room"]})");
        content_.write("scenes/room.json", R"({"objects": [
            {"name": "box", "active": false, "position": [-4, -3]},
            {"name": "cam", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera"}, {"type": "PhysicsRaycaster2D"}]},
            {"name": "canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "play", "components": [
                {"type": "UiRect", "size": [200, 100]}, {"type": "Image"},
                {"type": "Button", "on_click": [
                  {"target": "/probe", "operation": "fn_text", "argument": "play"}]}]}]},
            {"name": "box", "position": [3, -2], "components": [
              {"type": "BoxCollider2D", "size": [1, 1], "offset": [1, 0]},
              {"type": "TapTrigger", "on_tap": [
                {"target": "/probe", "operation": "fn_text", "argument": "box"}]}]},
            {"name": "probe", "components": [{"type": "test_probe", "label": "p"}]}
        ]})");
        content_.make_harness();
        ASSERT_TRUE(h()->scenes().load_build_list());
        ASSERT_TRUE(h()->scenes().load_now("room"));
        // One frame lets the scene's objects go through their start; clearing the journal
        // afterwards leaves only what a test itself causes.
        h().step();
        test_probe::journal().clear();
    }
    void TearDown() override { test_probe::reset(); }
    testing_support::Harness& h() { return content_.harness(); }
    // The probe's operations called so far, without its lifecycle entries.
    static std::string calls() {
        // The journal is split at white space. An entry such as "p.fn_text(play)" passes the
        // prefix test and loses its first two characters, giving "fn_text(play)". An argument with
        // a space in it would be cut in two.
        std::string out;
        std::istringstream entries(test_probe::journal());
        for (std::string entry; entries >> entry;)
            if (entry.rfind("p.fn_", 0) == 0) out += (out.empty() ? "" : " ") + entry.substr(2);
        return out;
    }

    // Holds the harness as well as the files, so h() may be used only once SetUp has called
    // make_harness.
    testing_support::ScratchContent content_;
};

TEST_F(Driven, TapsReachButtonsAndCollidersThroughTheScreen) {
    StoreDriver store(h());
    // The two names take different routes: "play" is a button on the canvas, "box" a collider
    // reached through the camera's raycaster.
    for (const char* name : {"play", "box"}) {
        SCOPED_TRACE(name);
        test_probe::journal().clear();
        store.tap(name);
        EXPECT_EQ(calls(), "fn_text(" + std::string(name) + ")");
    }
    // The collider's box, not the object's own position, is where the finger goes.
    const engine::Vec2 box_centre = store.screen_of_world({4, -2});
    // The box object stands at (3, -2) and its collider is offset by (1, 0), hence (4, -2). With a
    // width of 1 the collider spans x from 3.5 to 4.5, so a tap on the object's own position would
    // miss it.
    EXPECT_EQ(store.screen_point("box"), box_centre);
    EXPECT_FALSE(store.screen_point("box") == store.screen_of_world({3, -2}));
}

TEST_F(Driven, ADragPressesMovesOverSeveralFramesAndReleasesOnTheTarget) {
    StoreDriver store(h());
    struct Seen {
        engine::TouchPhase phase;
        engine::Vec2 at;
    };
    std::vector<Seen> seen;
    // Records the touch as a component sees it during its update, once per frame while a finger is
    // down. The lambda refers to this test's locals, so it must not run after the test returns.
    test_probe::actions()["p.update"] = [&](test_probe& p) {
        const engine::Input& input = p.world().input();
        if (input.touch_count() > 0)
            seen.push_back({input.touch(0).phase, input.touch(0).position});
    };
    const engine::Vec2 from = store.screen_point("play");
    const engine::Vec2 to = store.screen_point("box");
    store.drag("play", "box", 4);
    // One frame for the press, four for the moves asked for and one for the release make six.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.front().phase, engine::TouchPhase::began);
    EXPECT_EQ(seen.front().at, from);
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(seen[i].phase, engine::TouchPhase::moved) << i;
        EXPECT_GT(seen[i].at.x, seen[i - 1].at.x) << "moves toward the target, frame " << i;
    }
    // The fourth move is already on the target, so the release that follows happens there and not
    // somewhere short of it.
    EXPECT_EQ(seen[4].at, to);
    EXPECT_EQ(seen.back().phase, engine::TouchPhase::ended);
    EXPECT_EQ(calls(), "") << "a press dragged off the button is no click";
}

TEST_F(Driven, RunUntilStopsOnTheFrameItHoldsAndNamesTheConditionAtTheLimit) {
    StoreDriver store(h());
    const int start = h().backend().frames_presented();
    int checks = 0;
    // The condition is checked once before any frame runs. The fourth check therefore comes after
    // three frames, which is the count expected below.
    EXPECT_TRUE(store.run_until(
        "the third check", [&] { return ++checks == 4; }, 10));
    EXPECT_EQ(h().backend().frames_presented() - start, 3);

    // Starts as true so that the false seen afterwards must have come from run_until.
    bool held = true;
    EXPECT_NONFATAL_FAILURE(held = store.run_until(
                                "the moon rises", [] { return false; }, 5),
                            "5 frames waiting for: the moon rises");
    EXPECT_FALSE(held);
    // The three frames from before plus the five of the limit: giving up runs no extra frame.
    EXPECT_EQ(h().backend().frames_presented() - start, 8);
    // Twelve seconds at 60 frames a second.
    EXPECT_EQ(testing_support::frames(12), 720);
}

TEST_F(Driven, AMissingObjectOrComponentFailsWithItsNameAndEndsTheTest) {
    StoreDriver store(h());
    EXPECT_EQ(store.find("nobody"), nullptr);
    EXPECT_EQ(&store.component<test_probe>("probe").object(), store.find("probe"));
    int thrown = 0;
    // The driver both records a test failure and throws. The catch sits inside the checked
    // statement, so the exception does not escape the macro, and the counter proves that each of
    // the two calls threw.
    EXPECT_NONFATAL_FAILURE(
        try { store.tap("nobody"); } catch (const std::runtime_error&) { ++thrown; },
        "no object \"nobody\" in scene \"room\"");
    EXPECT_NONFATAL_FAILURE(
        try { store.component<test_probe>("box"); } catch (const std::runtime_error&) { ++thrown; },
        "object \"box\" lacks");
    EXPECT_EQ(thrown, 2);
    EXPECT_EQ(calls(), "") << "nothing was tapped";
}

}  // namespace
