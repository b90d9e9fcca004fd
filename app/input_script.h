#pragma once
// Scripted touches for demonstrations and screenshots: a file of timed taps and drags that
// the program feeds in as if a finger made them. One command per line ('#' starts a comment):
//
//   120 tap 512 300             a tap at screen pixels (origin at the bottom left) on frame 120
//   200 tap-object Cart_1       a tap on an object: the centre of an interface element, or a
//                               world object's position through the main camera
//   300 drag 800 300 200 300 20 a drag from one point to another over 20 frames
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class World;
}

// Where a tap on the named active object lands, in screen pixels (origin at the bottom left):
// the centre of an interface element, or a world object's position through the main camera.
std::optional<engine::Vec2> screen_point_of(engine::World& world, const std::string& name);

class InputScript {
  public:
    // nullopt with `error` naming the line on bad input.
    static std::optional<InputScript> load(const std::filesystem::path& file, std::string& error);
    // Queues this frame's touches into the world's input.
    void feed(engine::World& world, long frame);

    struct Command {
        long frame = 0;
        enum class Kind { tap, tap_object, drag } kind = Kind::tap;
        engine::Vec2 from, to;
        std::string object;
        long frames = 1;
    };

  private:
    std::vector<Command> commands_;
};
