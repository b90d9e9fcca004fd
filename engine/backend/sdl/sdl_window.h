#pragma once
// The game's window and its renderer: a GPU renderer with vsync where the machine has one,
// the software renderer otherwise, and a 60 Hz cap when presenting does not wait for vsync.
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/math.h"

namespace engine {

struct SdlWindowSettings {
    std::string title = "Minimart";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool software_renderer = false;
};

class SdlWindow {
  public:
    static constexpr int paced_frames_per_second = 60;

    // Starts SDL's video on a real display. False with `error` set when there is none; SDL
    // would otherwise quietly fall back to its invisible offscreen driver. The offscreen and
    // dummy drivers are accepted only when asked for by name (SDL_VIDEODRIVER), as tests do.
    static bool start_video(std::string& error);
    // Opens the window and its renderer. nullptr with `error` set when there is no display or
    // no renderer.
    static std::unique_ptr<SdlWindow> open(const SdlWindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // Renderer output in pixels (larger than the window size on high-density screens).
    Vec2 pixel_size() const;
    // Window size in the coordinates SDL reports mouse positions in.
    Vec2 window_size() const;
    bool vsync_active() const { return vsync_active_; }
    bool software_rendering() const { return software_; }
    std::string describe() const;

    // Sleeps off the rest of the frame's 1/60 s when presenting did not already wait for
    // the display (no vsync, a hidden window where presenting returns at once, or a frame
    // that was not presented at all).
    void wait_for_next_frame(bool presented);

  private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool video_started_ = false;
    bool vsync_active_ = false;
    bool software_ = false;
    [[maybe_unused]] int quick_frames_ =
        0;  // frames in a row that presented faster than the display refreshes
    Uint64 last_frame_counter_ = 0;
    std::string renderer_name_;
    Uint64 next_frame_counter_ = 0;
};

}  // namespace engine
