#include "engine_sdl/sdl_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include <SDL.h>

#include "engine/backend/sdl/frame_capture.h"
#include "engine/backend/sdl/frame_memory.h"
#include "engine/backend/sdl/frame_painter.h"
#include "engine/backend/sdl/kept_frame.h"
#include "engine/backend/sdl/picture_raster.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/sdl/sdl_input.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/backend/sdl/svg_texture_cache.h"
#include "engine/backend/sdl/text_renderer.h"
#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

// A picture as large as the screen may be a scene's background: whether it is opaque is
// learnt when it is made, so its first frame can skip the clear under it (see FramePainter).
bool covers(Vec2 picture, Vec2 screen) {
    // The slack of one pixel lets a size that came out a fraction short still count: 1279.5 x 720
    // covers a 1280 x 720 screen.
    return picture.x >= screen.x - 1 && picture.y >= screen.y - 1;
}

std::string no_display_line(const std::string& reason) {
    return "no display to open a window on (" + reason +
           "); run the game under xvfb-run, or with --headless to play without a window";
}

}  // namespace

SdlBackend::SdlLibrary::SdlLibrary() {
    // This runs while the backend is being constructed, so the hints are in place before create()
    // opens the window.
    SdlInput::set_hints();
}
SdlBackend::SdlLibrary::~SdlLibrary() {
    SDL_Quit();
}

std::optional<std::string> SdlBackend::check_display() {
    SdlInput::set_hints();
    std::string reason;
    if (!SdlWindow::start_video(reason)) return no_display_line(reason);
    // Left running for the window that opens next: starting the video driver again would
    // connect to the display again, some 20-40 ms of the time to the first frame.
    return std::nullopt;
}

SdlBackend::SdlBackend(SdlBackendOptions options) : options_(std::move(options)) {}

void SdlBackend::set_window_icon(const std::filesystem::path& picture) {
    // Read as the pictures are, so a pipe in its place is refused instead of waited on.
    ReadError why;
    const auto bytes = read_file(picture, &why, SvgTextureCache::largest_picture_bytes);
    // Window managers scale the icon down; 128 px stays sharp in a task bar and a switcher.
    SdlSurfacePtr icon = bytes ? rasterise_picture(*bytes, true, 128) : nullptr;
    if (!icon) {
        log("sdl: no window icon from " + picture.string() +
            (bytes ? std::string() : " (" + why.doing + ": " + why.reason + ")"));
        return;
    }
    SDL_SetWindowIcon(window_->window(), icon.get());
}

std::unique_ptr<SdlBackend> SdlBackend::create(SdlBackendOptions options, std::string& error) {
    std::unique_ptr<SdlBackend> self(new SdlBackend(std::move(options)));
    const SdlBackendOptions& o = self->options_;
    SdlWindowSettings settings;
    settings.title = o.title;
    settings.width = o.width;
    settings.height = o.height;
    settings.fullscreen = o.fullscreen;
    settings.vsync = o.vsync;
    settings.software_renderer = o.software_renderer;
    std::string reason;
    self->window_ = SdlWindow::open(settings, reason);
    if (!self->window_) {
        error = no_display_line(reason);
        return nullptr;
    }
    auto log = [backend = self.get()](const std::string& line) { backend->log(line); };
    self->log(self->window_->describe());
    if (!o.icon.empty()) self->set_window_icon(o.content_root / o.icon);
    SDL_Renderer* renderer = self->window_->renderer();
    // Shared pages let a GPU draw runs of sprites in one call. The software renderer draws
    // triangle by triangle whatever the texture, and copies pictures more exactly from a
    // texture of their own, so it keeps one per picture.
    const bool software = self->window_->software_rendering();
    self->sprites_ = std::make_unique<SvgTextureCache>(renderer, o.content_root, log,
                                                       SvgTextureCache::default_idle_budget_bytes,
                                                       true, !software, o.raster_cache_folder);
    self->sprites_->set_waits_for_pictures(o.repeatable);
    self->texts_ = std::make_unique<TextRenderer>(
        renderer, o.content_root / "fonts" / "Andika-Regular.ttf", log);
    self->painter_ = std::make_unique<FramePainter>(renderer, *self->sprites_, *self->texts_);
    self->painter_->set_copy_rectangles(software);
    self->capture_ = std::make_unique<FrameCapture>();
    self->audio_ = std::make_unique<SdlAudio>(o.content_root, log);
    self->input_ = std::make_unique<SdlInput>();
    self->last_frame_ = std::make_unique<FrameMemory>();
    self->kept_frame_ = std::make_unique<KeptFrame>(renderer, !software);
    self->start_counter_ = SDL_GetPerformanceCounter();
    return self;
}

// Out of line: the members' types are complete only here.
SdlBackend::~SdlBackend() = default;

void SdlBackend::log(const std::string& line) const {
    if (options_.log)
        options_.log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

bool SdlBackend::pump_events(Input& input) {
    audio_->start_arrived_music();
    bool keep_running = true;
    const Vec2 pixels = window_->pixel_size();
    const Vec2 window = window_->window_size();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                keep_running = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                input_->cancel_fingers(input);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_->cancel_fingers(input);
                // Anything but focus and pointer news may have cost the window its pixels.
                if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST &&
                    event.window.event != SDL_WINDOWEVENT_FOCUS_GAINED &&
                    event.window.event != SDL_WINDOWEVENT_ENTER &&
                    event.window.event != SDL_WINDOWEVENT_LEAVE &&
                    event.window.event != SDL_WINDOWEVENT_TAKE_FOCUS)
                    last_frame_->forget();
                break;
            case SDL_RENDER_TARGETS_RESET:
                last_frame_->forget();
                kept_frame_->forget();
                break;
            case SDL_RENDER_DEVICE_RESET:
                // The renderer lost every texture; they are made again when next drawn.
                sprites_->clear_textures();
                texts_->clear_textures();
                last_frame_->forget();
                kept_frame_->drop_texture();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_FINGERDOWN:
                press_unreported_ = true;
                input_->handle(event, pixels, window, input);
                break;
            default:
                input_->handle(event, pixels, window, input);
                break;
        }
    }
    return keep_running;
}

Vec2 SdlBackend::screen_size() const {
    return window_->pixel_size();
}

void SdlBackend::present(const DrawList& frame) {
    const Vec2 pixels = window_->pixel_size();
    const int width = static_cast<int>(pixels.x);
    const int height = static_cast<int>(pixels.y);
    ++frames_presented_;
    // Pictures the worker finished since the last frame: a frame that lacked them is shown
    // again with them, even if nothing else changed.
    const int made_before = sprites_->rasterisation_count();
    sprites_->collect_prepared();
    const bool pictures_arrived = sprites_->rasterisation_count() != made_before;
    // A still scene repeats its frame; the window already shows it, so the frame is neither
    // painted nor presented (a software renderer would spend milliseconds a frame on it).
    // Texture ages stand still meanwhile, so nothing is freed just for not being repainted.
    if (!pictures_arrived && last_frame_->same_as_last(frame, width, height)) {
        ++frames_repeated_;
        window_->wait_for_next_frame(false);
        return;
    }
    // A frame painted again for pictures that arrived counts as changed all over: an item
    // drawn alike may now be drawn from another picture.
    const SDL_Rect whole{0, 0, width, height};
    const SDL_Rect changed =
        pictures_arrived ? whole : last_frame_->changed_rect(frame, width, height);
    ++changed_percent_counts_[static_cast<std::size_t>(
        std::lround(share_of_screen(changed, width, height) * 100))];
    const SDL_Rect* part = kept_frame_->begin(changed, width, height);
    ++repainted_percent_counts_[static_cast<std::size_t>(
        std::lround(kept_frame_->repainted_share() * 100))];
    painter_->paint(frame, width, height, part);
    kept_frame_->finish();
    if (options_.keep_frame_copy && width > 0 && height > 0) {
        std::string error;
        if (!capture_->capture(window_->renderer(), width, height, error) &&
            !capture_failure_logged_) {
            log("render: cannot read the frame back: " + error);
            capture_failure_logged_ = true;
        }
    }
    SDL_RenderPresent(window_->renderer());
    last_frame_->remember(frame, width, height);
    window_->wait_for_next_frame(true);
    sprites_->end_frame();
    texts_->end_frame();
    peak_sprite_texture_bytes_ = std::max(peak_sprite_texture_bytes_, sprites_->texture_bytes());
}

void SdlBackend::warm_up_sprite(const SpriteWarmUp& sprite) {
    if (sprite.sprite == nullptr) return;
    // A picture over the whole screen may be the background: whether it hides what is under
    // it is learnt, and it is made to its size, to be copied pixel for pixel.
    const bool backdrop = covers(sprite.pixel_size, window_->pixel_size());
    sprites_->prepare(*sprite.sprite, sprite.pixel_size.x, sprite.pixel_size.y, backdrop, backdrop);
}

bool SdlBackend::sprites_warming() {
    // Asking also collects finished pictures, so a loader that polls this moves the warm-up along
    // even while its own frame repeats.
    return sprites_->collect_prepared();
}

bool SdlBackend::save_screenshot(const std::filesystem::path& png) {
    std::string error;
    // Both failures end in the one log line below; only a written file returns early with true.
    if (!options_.keep_frame_copy)
        error = "frames are not kept (keep_frame_copy is off)";
    else if (capture_->save_png(png, error))
        return true;
    log("render: [" + png.filename().string() + "] cannot save the screenshot: " + error);
    return false;
}

SoundId SdlBackend::play_sound(const AudioClip& clip, float volume, bool loop) {
    const SoundId sound = audio_->play(clip, volume, loop);
    if (options_.repeatable && sound != 0) {
        std::erase_if(repeatable_sound_ends_,
                      [this](const auto& playing) { return playing.second <= frames_presented_; });
        repeatable_sound_ends_[sound] =
            loop ? std::numeric_limits<long>::max()
                 : frames_presented_ + static_cast<long>(std::ceil(clip.length_seconds * 60.0f));
    }
    return sound;
}
void SdlBackend::stop_sound(SoundId sound) {
    audio_->stop(sound);
    repeatable_sound_ends_.erase(sound);
}
bool SdlBackend::is_sound_playing(SoundId sound) const {
    if (!options_.repeatable) return audio_->is_playing(sound);
    const auto playing = repeatable_sound_ends_.find(sound);
    return playing != repeatable_sound_ends_.end() && frames_presented_ < playing->second;
}
void SdlBackend::set_sound_volume(SoundId sound, float volume) {
    audio_->set_volume(sound, volume);
}

void SdlBackend::pause_sounds(bool paused) {
    audio_->pause_all(paused);
}

bool SdlBackend::take_press() {
    // Reading clears the flag, so each report covers only the presses since the previous call.
    return std::exchange(press_unreported_, false);
}

double SdlBackend::real_time() const {
    const Uint64 elapsed = SDL_GetPerformanceCounter() - start_counter_;
    // The counter's unit differs between platforms; dividing by its frequency gives seconds, so
    // 5,000,000 ticks at 10,000,000 a second are 0.5.
    return static_cast<double>(elapsed) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::keep_screen_awake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool SdlBackend::vsync_active() const {
    return window_->vsync_active();
}
bool SdlBackend::music_sounding() const {
    return audio_->music_sounding();
}

bool SdlBackend::has_audio_device() const {
    return audio_->has_device();
}
int SdlBackend::sprite_page_count() const {
    return sprites_->page_count();
}
int SdlBackend::last_frame_draw_calls() const {
    return painter_->draw_calls();
}
int SdlBackend::sprite_rasterisation_count() const {
    return sprites_->rasterisation_count();
}
namespace {
float share_at(const std::array<long, 101>& percent_counts, double q) {
    long total = 0;
    for (const long count : percent_counts) total += count;
    long seen = 0;
    for (std::size_t percent = 0; percent < percent_counts.size(); ++percent) {
        seen += percent_counts[percent];
        if (total > 0 && static_cast<double>(seen) >= q * static_cast<double>(total))
            return static_cast<float>(percent) / 100.0f;
    }
    return 1;
}
float mean_share(const std::array<long, 101>& percent_counts) {
    long total = 0, sum = 0;
    for (std::size_t percent = 0; percent < percent_counts.size(); ++percent) {
        total += percent_counts[percent];
        sum += percent_counts[percent] * static_cast<long>(percent);
    }
    return total > 0 ? static_cast<float>(sum) / static_cast<float>(total) / 100.0f : 0.0f;
}
}  // namespace

float SdlBackend::changed_share_at(double q) const {
    return share_at(changed_percent_counts_, q);
}
float SdlBackend::mean_changed_share() const {
    return mean_share(changed_percent_counts_);
}
float SdlBackend::repainted_share_at(double q) const {
    return share_at(repainted_percent_counts_, q);
}
float SdlBackend::mean_repainted_share() const {
    return mean_share(repainted_percent_counts_);
}
int SdlBackend::sprite_rasters_read_from_disk() const {
    return sprites_->rasters_read_from_disk();
}
std::size_t SdlBackend::sprite_texture_bytes() const {
    return sprites_->texture_bytes();
}

}  // namespace engine
