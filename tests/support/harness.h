#pragma once
// A world run frame by frame with a fixed time step and a fixed seed, for tests. Each
// harness has its own data folder, removed when it goes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/world.h"

namespace testing_support {

class Harness {
  public:
    static constexpr float frame_time = 1.0f / 60.0f;

    explicit Harness(std::uint32_t seed = 1,
                     std::filesystem::path content_root = MINIMART_CONTENT_DIR);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::World& world() { return *world_; }
    engine::World* operator->() { return world_.get(); }
    engine::HeadlessBackend& backend() { return *world_->headless(); }
    const std::filesystem::path& data_dir() const { return data_dir_; }

    // The game closed (or killed) and opened again on the same data folder: a new world,
    // with nothing of the old one but what it saved.
    void restart();

    void step(int frames = 1);
    // Frames until at least `seconds` of game time have passed.
    void run_seconds(float seconds);

    // Screen input, pixels from the bottom left. Each call queues events for the next frame.
    void touch_begin(engine::Vec2 screen, int finger = 1);
    void touch_move(engine::Vec2 screen, int finger = 1);
    void touch_end(engine::Vec2 screen, int finger = 1);
    // The system takes the finger away (focus lost, app sent to the background).
    void touch_cancel(engine::Vec2 screen, int finger = 1);
    void mouse_down(engine::Vec2 screen);
    void mouse_move(engine::Vec2 screen);
    void mouse_up(engine::Vec2 screen);
    void key(engine::Key key);
    // A touch pressed and released over two frames.
    void tap_screen(engine::Vec2 screen);

    bool logged(std::string_view fragment) const { return world_->log().contains(fragment); }
    // How many times a clip (content path, or any path ending with `clip`) has started.
    int times_played(std::string_view clip) const;
    // How many times a line of the celebrations' praise pool (audio/praise/) has started: the
    // lines take turns, so a test counts them all.
    int times_praised() const;

    // A new empty folder under the temp folder, for content a test writes itself.
    static std::filesystem::path scratch_content_dir();

  private:
    void make_world();

    std::filesystem::path data_dir_;
    std::filesystem::path content_root_;
    std::uint32_t seed_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
