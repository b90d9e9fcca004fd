/*
 * Feeds raw touch, mouse and key events into Input and checks what a game would read in each
 * frame. Events are queued first, begin_frame then folds them into the state of the frame, and the
 * queries follow; one-frame states such as began or went down are gone after the next begin_frame.
 * The mouse can stand in for a touch, so several tests check which of the two is reported. The
 * last test needs a camera and therefore goes through a whole harness world.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera.h"
#include "tests/support/harness.h"

using engine::Input;
using engine::Key;
using engine::RawInputEvent;
using engine::TouchPhase;
using engine::Vec2;
using Kind = RawInputEvent::Kind;

namespace {

// The id tells fingers apart, so tests with more than one pointer pass it explicitly.
RawInputEvent event(Kind kind, Vec2 p, int id = 1) {
    return {kind, id, p, Key::none};
}

struct Expect {
    int count;
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
};

// One finger through its whole life, frame by frame.
TEST(Input, TouchPhasesAndDeltasOverFrames) {
    Input in;
    struct Frame {
        std::vector<RawInputEvent> events;
        Expect expect;
    };
    // A delta runs from the last position of the previous frame to the last one of this frame.
    // From (13, 24), the moves to (14, 24) and (16, 20) give (3, -4). The release carries a
    // position too, so lifting at (18, 20) still reports a delta of (2, 0).
    const std::vector<Frame> frames = {
        {{event(Kind::touch_down, {10, 20})}, {1, TouchPhase::began, {10, 20}, {0, 0}}},
        {{}, {1, TouchPhase::stationary, {10, 20}, {0, 0}}},
        {{event(Kind::touch_move, {13, 24})}, {1, TouchPhase::moved, {13, 24}, {3, 4}}},
        // Two moves in one frame: the delta spans both.
        {{event(Kind::touch_move, {14, 24}), event(Kind::touch_move, {16, 20})},
         {1, TouchPhase::moved, {16, 20}, {3, -4}}},
        // A move event that goes nowhere is no movement.
        {{event(Kind::touch_move, {16, 20})}, {1, TouchPhase::stationary, {16, 20}, {0, 0}}},
        {{event(Kind::touch_up, {18, 20})}, {1, TouchPhase::ended, {18, 20}, {2, 0}}},
    };
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        for (const auto& e : frames[f].events) in.queue(e);
        in.begin_frame();
        const Expect& x = frames[f].expect;
        // A wrong count must stop the test here, because the checks below read touch 0.
        ASSERT_EQ(in.touch_count(), x.count);
        EXPECT_EQ(in.touch(0).id, 1);
        EXPECT_EQ(in.touch(0).phase, x.phase);
        EXPECT_EQ(in.touch(0).position, x.position);
        EXPECT_EQ(in.touch(0).delta, x.delta);
    }
    // An ended touch is reported for one frame and then dropped, without any further event.
    in.begin_frame();
    EXPECT_EQ(in.touch_count(), 0);
}

TEST(Input, CancelledTouchAndTwoFingers) {
    Input in;
    in.queue(event(Kind::touch_down, {1, 1}, 4));
    in.queue(event(Kind::touch_down, {50, 50}, 9));
    in.begin_frame();
    ASSERT_EQ(in.touch_count(), 2);
    EXPECT_EQ(in.touch(0).id, 4);
    EXPECT_EQ(in.touch(1).id, 9);
    EXPECT_EQ(in.pointer_position(), Vec2(1, 1));

    // The cancelled touch keeps its slot for this frame. In the next one it is gone and finger 9
    // moves from index 1 to index 0, so code that follows a finger must go by id and not by index.
    in.queue(event(Kind::touch_cancel, {2, 1}, 4));
    in.queue(event(Kind::touch_move, {55, 50}, 9));
    in.begin_frame();
    ASSERT_EQ(in.touch_count(), 2);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::cancelled);
    EXPECT_EQ(in.touch(1).phase, TouchPhase::moved);
    EXPECT_EQ(in.touch(1).delta, Vec2(5, 0));

    in.begin_frame();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touch(0).id, 9);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::stationary);
}

TEST(Input, MouseActsAsFirstTouch) {
    Input in;
    in.queue(event(Kind::mouse_move, {5, 5}));
    in.begin_frame();
    EXPECT_EQ(in.touch_count(), 0) << "a hovering mouse is no touch";
    EXPECT_EQ(in.mouse_position(), Vec2(5, 5));

    // The press brings its own position, and the next delta counts from there: (7, 8) to (10, 12)
    // is (3, 4), not the distance from the hover point.
    in.queue(event(Kind::mouse_down, {7, 8}));
    in.begin_frame();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::began);
    EXPECT_EQ(in.touch(0).position, Vec2(7, 8));
    EXPECT_TRUE(in.mouse_went_down());
    EXPECT_TRUE(in.mouse_held());

    in.queue(event(Kind::mouse_move, {10, 12}));
    in.begin_frame();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::moved);
    EXPECT_EQ(in.touch(0).delta, Vec2(3, 4));
    EXPECT_FALSE(in.mouse_went_down()) << "went down lasts one frame";
    EXPECT_TRUE(in.mouse_held());

    // In the frame of the release the touch is still listed as ended while mouse_held is already
    // false.
    in.queue(event(Kind::mouse_up, {10, 12}));
    in.begin_frame();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::ended);
    EXPECT_TRUE(in.mouse_went_up());
    EXPECT_FALSE(in.mouse_held());

    in.begin_frame();
    EXPECT_EQ(in.touch_count(), 0);
    EXPECT_FALSE(in.mouse_went_up());

    // The switch only stops the mouse from producing touches; the mouse queries go on working.
    in.set_mouse_as_touch(false);
    in.queue(event(Kind::mouse_down, {1, 1}));
    in.begin_frame();
    EXPECT_EQ(in.touch_count(), 0);
    EXPECT_TRUE(in.mouse_went_down());
}

TEST(Input, RealFingerTakesOverFromTheMouse) {
    Input in;
    in.queue(event(Kind::touch_down, {30, 30}, 2));
    in.queue(event(Kind::mouse_down, {30, 30}));  // what a platform mirrors from the finger
    in.begin_frame();
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touch(0).id, 2);
}

TEST(Input, KeyWentDownLastsOneFrame) {
    Input in;
    in.queue({Kind::key_down, 0, {}, Key::space});
    in.begin_frame();
    EXPECT_TRUE(in.key_went_down(Key::space));
    EXPECT_FALSE(in.key_went_down(Key::enter));
    // No key_up is queued, so it is the new frame that clears the state and not a release.
    in.begin_frame();
    EXPECT_FALSE(in.key_went_down(Key::space));
}

TEST(Input, PointerOverInterfaceAsksTheHookAtThePointer) {
    Input in;
    EXPECT_FALSE(in.pointer_over_ui()) << "no interface, nothing is over it";
    in.set_pointer_over_ui_test([](Vec2 p) { return p.x < 100; });
    in.queue(event(Kind::mouse_move, {150, 0}));
    in.begin_frame();
    EXPECT_FALSE(in.pointer_over_ui());
    // The mouse is still at x 150, where the hook says no. The true result can only come from the
    // touch at x 50.
    in.queue(event(Kind::touch_down, {50, 0}));
    in.begin_frame();
    EXPECT_TRUE(in.pointer_over_ui()) << "the first touch wins over the mouse";
    EXPECT_TRUE(in.is_over_ui({99, 5}));
    EXPECT_FALSE(in.is_over_ui({101, 5}));
}

TEST(Input, ScreenToWorldGoesThroughTheMainCamera) {
    testing_support::Harness h;
    // Asked before any camera exists, so the screen point comes back as it went in.
    EXPECT_EQ(h->input().screen_to_world({512, 384}), Vec2(512, 384)) << "no camera: unchanged";
    engine::Object& cam = h->create_object("cam");
    cam.transform.position = {4, -1, -10};
    auto* camera = cam.add_component<engine::Camera>();
    camera->orthographic_size = 3;
    // The orthographic size is half the visible height: 600 pixels cover 6 units, or 100 pixels a
    // unit. The corner (0, 0) lies 400 and 300 pixels from the centre, which gives 4 - 4 = 0 and
    // -1 - 3 = -4. Screen y grows upwards.
    h.backend().set_screen_size({800, 600});
    // The centre of the screen is the camera's position; the top edge is size above it.
    EXPECT_EQ(h->input().screen_to_world({400, 300}), Vec2(4, -1));
    EXPECT_EQ(h->input().screen_to_world({400, 600}), Vec2(4, 2));
    EXPECT_EQ(h->input().screen_to_world({0, 0}), Vec2(0, -4));
}

}  // namespace
