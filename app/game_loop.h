#pragma once
// The game's main loop as one function called once per frame, so that a browser build can
// drive it from its own frame callback.
#include <chrono>
#include <memory>
#include <vector>

#include "app/autoplay/autoplayer.h"
#include "app/autoplay/finger_overlay.h"
#include "app/input_script.h"
#include "app/options.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/world.h"
#include "engine_sdl/sdl_backend.h"
#include "game/common/TurnToLandscape.h"

class GameLoop {
  public:
    // False with a message when the game cannot start.
    bool start(const ProgramOptions& options, std::string& error);
    // One frame; false once the game should end.
    bool frame();
    void finish();
    // What the program returns: non-zero when something asked of it failed.
    int exit_code() const { return exit_code_; }
    // The running game, once start() succeeded.
    engine::World& world() { return *world_; }
    // The window's backend; nullptr when headless.
    const engine::SdlBackend* sdl() const { return sdl_.get(); }

  private:
    ProgramOptions options_;
    std::unique_ptr<engine::SdlBackend> sdl_;
    std::unique_ptr<FingerOverlay> finger_overlay_;  // on screen, while the game plays itself
    std::unique_ptr<engine::World> world_;
    std::optional<InputScript> script_;
    std::unique_ptr<Autoplayer> autoplay_;
    double last_time_ = 0;
    long frames_ = 0;
    int exit_code_ = 0;
    std::chrono::steady_clock::time_point started_;
    std::vector<double> cpu_frame_ms_;
    double first_frame_ms_ = -1;
    std::chrono::steady_clock::time_point loop_wall_start_;
    double loop_process_cpu_start_ = 0;
    // With --stats, for the whole-program bench: when each frame ended (milliseconds from the
    // program's start), the frames on which a new scene was active, and the wall-clock
    // time (milliseconds since the epoch) at the end of each frame that handled a press, which
    // the bench matches with the times it clicked.
    std::vector<double> frame_end_ms_;
    std::vector<std::pair<long, std::string>> scene_changes_;
    std::vector<double> press_frame_end_epoch_ms_;
    void record_frame_trace();
    void print_frame_trace() const;
};
