#include "engine/backend/sdl/sdl_window.h"

#include <cstring>

namespace engine {
namespace {

// Once presenting returns this many frames in a row well before the display could have
// refreshed, the driver is ignoring vsync and the frames are paced by sleeping instead.
[[maybe_unused]] constexpr int quick_frames_before_pacing = 30;  // unused in the browser

bool is_invisible_driver(const char* name) {
    return name != nullptr && (std::strcmp(name, "offscreen") == 0 ||
                               std::strcmp(name, "dummy") == 0 || std::strcmp(name, "evdev") == 0);
}

}  // namespace

bool SdlWindow::start_video(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool asked_for =
        requested != nullptr && driver != nullptr && std::strstr(requested, driver) != nullptr;
    if (is_invisible_driver(driver) && !asked_for) {
        error = std::string("SDL found only its ") + driver + " video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (SDL_GetNumVideoDisplays() < 1) {
        error = "no screens found";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const SdlWindowSettings& settings, std::string& error) {
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    if (!start_video(error)) return nullptr;
    self->video_started_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    Uint32 window_flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) window_flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    self->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, window_flags);
    if (self->window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }

    if (!settings.software_renderer) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        self->renderer_ = SDL_CreateRenderer(self->window_, -1, flags);
    }
    if (self->renderer_ == nullptr) {
        // The software renderer draws into the window's surface; left to itself SDL would
        // show that surface through an OpenGL context, loading a GL driver just to copy it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        self->renderer_ = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (self->renderer_ == nullptr) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }

    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(self->renderer_, &info) == 0) {
        self->renderer_name_ = info.name != nullptr ? info.name : "unknown";
        self->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The software renderer may claim vsync, but copying to the window never waits.
        self->vsync_active_ =
            settings.vsync && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !self->software_;
    }
    self->next_frame_counter_ = SDL_GetPerformanceCounter();
    self->last_frame_counter_ = self->next_frame_counter_;
    return self;
}

SdlWindow::~SdlWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlWindow::pixel_size() const {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
        SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlWindow::window_size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::string SdlWindow::describe() const {
    const Vec2 pixels = pixel_size();
    return "render: " + renderer_name_ + " renderer, vsync " + (vsync_active_ ? "on" : "off") +
           ", " + std::to_string(static_cast<int>(pixels.x)) + "x" +
           std::to_string(static_cast<int>(pixels.y)) + " pixels";
}

void SdlWindow::wait_for_next_frame(bool presented) {
#ifdef __EMSCRIPTEN__
    (void)presented;
    return;  // the browser calls each frame when the page repaints; sleeping would stall it
#else
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frame = frequency / paced_frames_per_second;
    const Uint64 now = SDL_GetPerformanceCounter();
    const Uint64 since_last = now - last_frame_counter_;
    last_frame_counter_ = now;
    if (vsync_active_ && presented) {
        int refresh = 0;
        SDL_DisplayMode mode;
        if (SDL_GetWindowDisplayMode(window_, &mode) == 0) refresh = mode.refresh_rate;
        if (refresh <= 0) refresh = paced_frames_per_second;
        quick_frames_ =
            since_last * static_cast<Uint64>(refresh) * 2 < frequency ? quick_frames_ + 1 : 0;
        if (quick_frames_ >= quick_frames_before_pacing) vsync_active_ = false;
    }
    const bool hidden =
        (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (vsync_active_ && presented && !hidden) {
        next_frame_counter_ = now + frame;
        return;
    }
    bool woken_by_event = false;
    if (now < next_frame_counter_) {
        const Uint64 milliseconds = (next_frame_counter_ - now) * 1000 / frequency;
        // A still frame waits for input rather than sleeping, so that a tap is handled and
        // shown at once instead of after the rest of the frame; the event stays queued for the
        // next frame's pump. Drawn frames keep the steady pace.
        if (!presented)
            woken_by_event = SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)) == 1;
        else if (milliseconds > 0)
            SDL_Delay(static_cast<Uint32>(milliseconds));
    }
    // Pace from the planned time, so rounding the sleep to milliseconds does not drift; but
    // after a long stall, or an early wake for input, start again from now instead of rushing
    // frames to catch up.
    const Uint64 after = SDL_GetPerformanceCounter();
    next_frame_counter_ = woken_by_event || after > next_frame_counter_ + frame
                              ? after + frame
                              : next_frame_counter_ + frame;
#endif
}

}  // namespace engine
