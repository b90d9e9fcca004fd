#pragma once
// Drives a harness the way a child's finger does: every tap and drag is queued as screen
// events on the input path the backends use, so the interface, the raycaster and the gesture
// handling all take part exactly as on a device. Nothing here calls a behaviour's operations.
//
//   testing_support::StoreDriver store(seed);    // own harness, game content, build list read
//   store.world().scenes().load_now("0_PlayGameScene");
//   store.tap("btn_play");                       // an interface element, by name
//   store.run_until("the floor opens",           // fails the test when the limit is hit
//                   [&] { return store.in_scene("Cart_Selection+MainLevel"); },
//                   testing_support::frames(10));
//   store.tap("Level--6---TOYS100");             // a collider, where the camera shows it
//   store.drag("piece", "goal");                 // press, several moves, release
//   auto& trip = store.component<scr_level_ctrl>("level_ctrl");
//
// A test on content of its own passes its harness in: StoreDriver store(harness). Fixtures
// may derive from the driver and add their scene's own helpers.
//
// A name resolves to an active object first, else to any object of that name; a name that
// matches nothing fails the test with the name and the scene, and throws to end it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "tests/support/harness.h"

namespace testing_support {

// Frames of the harness's fixed step in `seconds` of game time, rounded up.
inline int frames(float seconds) {
    return static_cast<int>(std::ceil(seconds / Harness::frame_time - 1e-3f));
}

class StoreDriver {
  public:
    // Drives a harness the test owns.
    explicit StoreDriver(Harness& harness) : h_(harness) {}
    // Drives a harness of its own on the game's content, with the build list read.
    explicit StoreDriver(std::uint32_t seed);

    Harness& harness() { return h_; }
    engine::World& world() { return h_.world(); }
    // The game closed and opened again on the same data folder, with the build list read.
    void restart();

    // The object of that name (see the top of this file); a miss fails the test and throws.
    engine::Object& object(std::string_view name);
    // The object of that name, or null; no failure.
    engine::Object* find(std::string_view name);
    // The named object's first component of type T; a miss fails the test and throws.
    template <class T>
    T& component(std::string_view name) {
        engine::Object& o = object(name);
        T* c = o.get_component<T>();
        if (!c) missing_component(name);
        return *c;
    }

    // Where a finger goes to touch the object: the centre of its interface rectangle, else
    // the centre of its collider as the main camera shows it, else its position on screen.
    engine::Vec2 screen_point(std::string_view name) { return screen_point(object(name)); }
    engine::Vec2 screen_point(const engine::Object& o);
    // A world point as the main camera shows it.
    engine::Vec2 screen_of_world(engine::Vec2 world_point);

    // A touch pressed on one frame and released on the next, at the object's screen point.
    void tap(std::string_view name) { tap(object(name)); }
    void tap(const engine::Object& o) { tap_at(screen_point(o)); }
    void tap_at(engine::Vec2 screen);

    // Press on `from`, `moves` frames of movement along the straight line, release on `to`,
    // and one frame for the release to be seen.
    void drag(std::string_view from, std::string_view to, int moves = 8) {
        drag(object(from), object(to), moves);
    }
    void drag(const engine::Object& from, const engine::Object& to, int moves = 8) {
        drag_between(screen_point(from), screen_point(to), moves);
    }
    void drag_between(engine::Vec2 from, engine::Vec2 to, int moves = 8);

    // Steps frame by frame until `done` holds, at most `frame_limit` frames. When the limit
    // is hit the test fails with `what` and the scene named, and the result is false.
    template <class Done>
    bool run_until(std::string_view what, Done&& done, int frame_limit) {
        for (int i = 0; i < frame_limit; ++i) {
            if (done()) return true;
            h_.step();
        }
        if (done()) return true;
        gave_up(what, frame_limit);
        return false;
    }

    bool in_scene(std::string_view name);

  private:
    [[noreturn]] void missing_component(std::string_view name);
    void gave_up(std::string_view what, int frame_limit);

    std::unique_ptr<Harness> owned_;
    Harness& h_;
};

}  // namespace testing_support
