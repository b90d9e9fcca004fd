// The pointer gesture and its two readers: the interface's buttons and the taps on world
// objects through the camera's raycaster must see the same presses and releases.
#include "engine/input/pointer_gesture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/physics/tap_trigger.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "tests/support/harness.h"

namespace {

using engine::Input;
using engine::Key;
using engine::RawInputEvent;
using engine::Vec2;
using Kind = RawInputEvent::Kind;

// The id defaults to a finger's; the mouse cases in the tables pass 0, which the gesture then
// reports as the pointer id.
RawInputEvent event(Kind kind, Vec2 p, int id = 1) {
    return {kind, id, p, Key::none};
}

// What the gesture reads after one frame's events.
struct GestureFrame {
    std::vector<RawInputEvent> events;
    // down and up can both be true in the same frame. held describes the end of the frame, so it
    // is false when press and release arrive together. A cancel sets up as well as cancelled, so a
    // reader that looks only at up would take it for a normal release.
    bool down, up, held, cancelled;
    // This is -1 in a frame without a pointer. The frame of the release still carries the id of
    // the pointer that was lifted.
    int id;
    // These keep their last values after the release. The quiet frame that ends the first case
    // still expects the old press, position and even the delta of (1, 0), so a reader has to check
    // the flags before using them.
    Vec2 press, position, delta;
};

struct GestureCase {
    const char* name;
    std::vector<GestureFrame> frames;
};

TEST(PointerGesture, FollowsTheFirstPointerFromPressToRelease) {
    // Handing over to a second finger takes an extra frame: the first one's release is reported
    // alone, and the next frame, without any event, reports a press of finger 2 at (60, 50), where
    // it has moved meanwhile, with no delta. A finger that displaces the mouse is different: the
    // new press comes at once and up stays false, so readers must drop the old press when the id
    // changes.
    const GestureCase cases[] = {
        {"press, move, release over three frames",
         {{{event(Kind::touch_down, {10, 10})},
           true,
           false,
           true,
           false,
           1,
           {10, 10},
           {10, 10},
           {}},
          {{event(Kind::touch_move, {14, 13})},
           false,
           false,
           true,
           false,
           1,
           {10, 10},
           {14, 13},
           {4, 3}},
          {{event(Kind::touch_up, {15, 13})},
           false,
           true,
           false,
           false,
           1,
           {10, 10},
           {15, 13},
           {1, 0}},
          {{}, false, false, false, false, -1, {10, 10}, {15, 13}, {1, 0}}}},
        {"press and release within one frame",
         {{{event(Kind::touch_down, {10, 10}), event(Kind::touch_up, {12, 10})},
           true,
           true,
           false,
           false,
           1,
           {10, 10},
           {12, 10},
           {2, 0}},
          {{}, false, false, false, false, -1, {10, 10}, {12, 10}, {2, 0}}}},
        {"a mouse click within one frame",
         {{{event(Kind::mouse_down, {30, 40}, 0), event(Kind::mouse_up, {30, 40}, 0)},
           true,
           true,
           false,
           false,
           0,
           {30, 40},
           {30, 40},
           {}},
          {{}, false, false, false, false, -1, {30, 40}, {30, 40}, {}}}},
        {"a cancel is a release that taps nothing",
         {{{event(Kind::touch_down, {5, 5})}, true, false, true, false, 1, {5, 5}, {5, 5}, {}},
          {{event(Kind::touch_cancel, {5, 5})}, false, true, false, true, 1, {5, 5}, {5, 5}, {}}}},
        {"the second finger becomes first when the first lifts: pressed where it is now",
         {{{event(Kind::touch_down, {1, 1}, 1), event(Kind::touch_down, {50, 50}, 2)},
           true,
           false,
           true,
           false,
           1,
           {1, 1},
           {1, 1},
           {}},
          {{event(Kind::touch_up, {1, 1}, 1), event(Kind::touch_move, {60, 50}, 2)},
           false,
           true,
           false,
           false,
           1,
           {1, 1},
           {1, 1},
           {}},
          {{}, true, false, true, false, 2, {60, 50}, {60, 50}, {}}}},
        {"a real finger displaces the held mouse: a new press, never a release of the mouse",
         {{{event(Kind::mouse_down, {7, 7}, 0)}, true, false, true, false, 0, {7, 7}, {7, 7}, {}},
          {{event(Kind::touch_down, {90, 9}, 3)},
           true,
           false,
           true,
           false,
           3,
           {90, 9},
           {90, 9},
           {}}}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own Input, so a pointer still held at the end, as in the last two
        // cases, does not leak into the next one.
        Input in;
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            const GestureFrame& x = c.frames[f];
            // All events of a frame are queued before begin_frame, which is what lets a press and
            // its release fall into the same frame.
            for (const auto& e : x.events) in.queue(e);
            in.begin_frame();
            const engine::PointerGesture& g = in.gesture();
            EXPECT_EQ(g.went_down(), x.down);
            EXPECT_EQ(g.went_up(), x.up);
            EXPECT_EQ(g.held(), x.held);
            EXPECT_EQ(g.cancelled(), x.cancelled);
            EXPECT_EQ(g.pointer_id(), x.id);
            EXPECT_EQ(g.press_position(), x.press);
            EXPECT_EQ(g.position(), x.position);
            EXPECT_EQ(g.delta(), x.delta);
        }
    }
}

// Counts the taps that reach a world object.
class gesture_tap_probe : public engine::Component {
    ENGINE_CLASS(gesture_tap_probe)
  public:
    int taps = 0;
    void fn_tapped() { ++taps; }
};

ENGINE_REGISTER(gesture_tap_probe)
void gesture_tap_probe::describe(engine::ClassBuilder<gesture_tap_probe>& c) {
    // The tap trigger finds the method through this string, so it must stay the same as the name
    // given in on_tap below.
    c.operation("fn_tapped", &gesture_tap_probe::fn_tapped);
}

// A button on the left of a 1024 x 768 screen (x 112..312, y 334..434) and a tappable world
// box under the screen point (800, 384).
class BothReaders : public ::testing::Test {
  protected:
    BothReaders() {
        // The camera comes first because the box is placed with its help further down. The
        // raycaster sits on the same object and is what lets presses reach colliders in the world.
        engine::Object& cam = h->create_object("cam");
        cam.transform.position = {0, 0, -10};
        camera = cam.add_component<engine::Camera>();
        cam.add_component<engine::PhysicsRaycaster2D>();

        engine::Object& canvas = h->create_object("canvas");
        canvas.add_component<engine::Canvas>();
        engine::Object& play = h->create_object("play", &canvas);
        auto* rect = play.add_component<engine::UiRect>();
        rect->size = {200, 100};
        // The offset counts from the middle of the screen: 512 - 300 = 212, and half the width of
        // 200 to each side gives 112 to 312. In height, 384 plus and minus 50 gives 334 to 434.
        rect->anchored_position = {-300, 0};
        play.add_component<engine::Image>();
        play.add_component<engine::Button>()->add_listener([this] { ++clicks; });

        engine::Object& box = h->create_object("box");
        // Converting the screen point through the camera keeps the box under it whatever the
        // camera's size is. Only x and y come from the conversion; z is set to 0 by hand.
        Vec2 at = camera->screen_to_world(box_point);
        box.transform.position = {at.x, at.y, 0};
        box.add_component<engine::BoxCollider2D>()->set_size({1, 1});
        probe = box.add_component<gesture_tap_probe>();
        box.add_component<engine::TapTrigger>()->on_tap.push_back({&box, "", "fn_tapped", {}});
        // One frame passes before any input arrives, so the new objects have been through an
        // update when the first press comes.
        h.step();
    }

    // The three points must stay apart: this one lies inside the button, box_point is the centre
    // of the box, and nowhere has to miss both. Moving the button or resizing the box means
    // checking them again.
    static constexpr Vec2 button_point{200, 380};
    static constexpr Vec2 box_point{800, 384};
    static constexpr Vec2 nowhere{600, 700};
    testing_support::Harness h;
    // Both pointers refer to components owned by objects in the harness world, so they are valid
    // only as long as h and those objects are.
    engine::Camera* camera = nullptr;
    gesture_tap_probe* probe = nullptr;
    int clicks = 0;
};

TEST_F(BothReaders, ClickAndTapFromTheSameGestures) {
    struct Case {
        const char* name;
        std::vector<std::vector<RawInputEvent>> frames;
        int clicks, taps;
    };
    // A click or tap needs press and release on the same target, and a cancel gives neither. In
    // the last case finger 1 holds the button, so finger 2 is not the first pointer and its quick
    // press on the box is ignored. Finger 1 then leaves the button and lifts over nothing, so the
    // button does not fire either.
    const Case cases[] = {
        {"button, over two frames",
         {{event(Kind::touch_down, button_point)}, {event(Kind::touch_up, button_point)}},
         1,
         0},
        {"box, over two frames",
         {{event(Kind::touch_down, box_point)}, {event(Kind::touch_up, box_point)}},
         0,
         1},
        {"button, pressed and released within one frame",
         {{event(Kind::touch_down, button_point), event(Kind::touch_up, button_point)}},
         1,
         0},
        {"box, pressed and released within one frame",
         {{event(Kind::touch_down, box_point), event(Kind::touch_up, box_point)}},
         0,
         1},
        {"box, a mouse click within one frame",
         {{event(Kind::mouse_down, box_point, 0), event(Kind::mouse_up, box_point, 0)}},
         0,
         1},
        {"box, dragged off within one frame",
         {{event(Kind::touch_down, box_point), event(Kind::touch_up, nowhere)}},
         0,
         0},
        {"pressed on the box, released on the button",
         {{event(Kind::touch_down, box_point)}, {event(Kind::touch_up, button_point)}},
         0,
         0},
        {"pressed on the button, released on the box",
         {{event(Kind::touch_down, button_point)}, {event(Kind::touch_up, box_point)}},
         0,
         0},
        {"box, cancelled",
         {{event(Kind::touch_down, box_point)}, {event(Kind::touch_cancel, box_point)}},
         0,
         0},
        {"a second finger on the box while the first holds the button: neither",
         {{event(Kind::touch_down, button_point, 1)},
          {event(Kind::touch_down, box_point, 2), event(Kind::touch_up, box_point, 2)},
          {event(Kind::touch_move, nowhere, 1)},
          {event(Kind::touch_up, nowhere, 1)}},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so the counters start again for each. Every case must also
        // lift or cancel all its pointers, or the next would begin with one still down.
        clicks = 0;
        probe->taps = 0;
        for (const auto& frame : c.frames) {
            // The events go to the world's own input, and the step then runs the frame in which
            // both the interface and the raycaster read the same gesture.
            for (const auto& e : frame) h->input().queue(e);
            h.step();
        }
        // Two quiet frames catch a click or tap that comes late or is counted twice, and they let
        // the gesture settle without a pointer before the next case.
        h.step(2);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(probe->taps, c.taps);
    }
}

}  // namespace
