#pragma once
// The backend that shows the game: an SDL2 window drawn with SDL's renderer, SVG art
// rasterised at the size it takes on screen, texts in the bundled reading font, sounds
// through SDL_mixer, and touch, mouse and keys as raw input events.
#ifndef MINIMART_SDL_BACKEND
#error "Only the program includes the SDL backend; the game and the engine stay backend-free."
#endif

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/backend/backend.h"

namespace engine {

struct SdlBackendOptions {
    std::filesystem::path content_root;  // sprite and clip paths are relative to it
    int width = 1280;                    // window size, in window coordinates
    int height = 720;
    bool fullscreen = false;
    std::string title = "Minimart";
    std::string icon;  // content path of the window's icon picture; empty: the system's
    bool vsync = true;
    bool software_renderer = false;  // skip the GPU renderers (virtual displays, tests)
    // Read every frame back before showing it, so save_screenshot() has a picture. Costs a
    // copy from the GPU each frame, so only screenshots and smoke tests turn it on.
    bool keep_frame_copy = false;
    // For runs that must repeat exactly (scripted ones): nothing the game can see may follow
    // the wall clock. A frame then waits for the raster worker to make the pictures it shows,
    // rather than showing them whenever the worker is done, and a sound plays for its clip's
    // length counted in frames, not for as long as the mixer takes.
    bool repeatable = false;
    // Where rasters that take long to make are kept between runs; empty: nowhere.
    std::filesystem::path raster_cache_folder;
    // One line per problem: a missing picture, no sound device. Unset: lines go to stderr.
    std::function<void(const std::string&)> log;
};

class SdlWindow;
class SdlAudio;
class SdlInput;
class SvgTextureCache;
class TextRenderer;
class FramePainter;
class FrameCapture;
class FrameMemory;
class KeptFrame;

class SdlBackend final : public Backend {
  public:
    // nullopt when a window can be opened; otherwise one line for the player saying why and
    // what to do instead (a virtual display or the headless mode).
    static std::optional<std::string> check_display();
    // nullptr with `error` set to such a line when there is no display or no renderer.
    static std::unique_ptr<SdlBackend> create(SdlBackendOptions options, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool pump_events(Input& input) override;
    Vec2 screen_size() const override;
    void present(const DrawList& frame) override;
    bool wants_sprite_warm_up() const override { return true; }
    void warm_up_sprite(const SpriteWarmUp& sprite) override;
    bool sprites_warming() override;

    SoundId play_sound(const AudioClip& clip, float volume, bool loop) override;
    void stop_sound(SoundId sound) override;
    bool is_sound_playing(SoundId sound) const override;
    void set_sound_volume(SoundId sound, float volume) override;
    void pause_sounds(bool paused) override;

    double real_time() const override;
    void keep_screen_awake(bool awake) override;

    // Writes the last presented frame as a PNG; needs `keep_frame_copy`.
    bool save_screenshot(const std::filesystem::path& png);
    bool vsync_active() const;
    bool has_audio_device() const;
    bool music_sounding() const;  // not while the music waits for its file
    int sprite_rasterisation_count() const;
    int sprite_rasters_read_from_disk() const;  // of those rasterisations
    int sprite_page_count() const;
    int last_frame_draw_calls() const;  // of the last frame painted
    // Bytes of the sprite textures held now, and the most held at once at the end of a frame.
    std::size_t sprite_texture_bytes() const;
    std::size_t peak_sprite_texture_bytes() const { return peak_sprite_texture_bytes_; }
    // Frames shown so far, and how many of them repeated the one before and were not painted.
    long frames_presented() const { return frames_presented_; }
    long frames_repeated() const { return frames_repeated_; }
    // Of the painted frames, the share of the screen inside one rectangle round what changed
    // since the frame before (the whole screen after a switch): at quantile `q`, and on average.
    float changed_share_at(double q) const;
    float mean_changed_share() const;
    // Of the painted frames, the share of the screen repainted: only what changed where the
    // last frame was kept, else all of it.
    float repainted_share_at(double q) const;
    float mean_repainted_share() const;
    // Whether a press came since the last call: the whole-program bench asks after each frame
    // to time a press's way to the screen.
    bool take_press();

  private:
    explicit SdlBackend(SdlBackendOptions options);
    void log(const std::string& line) const;
    void set_window_icon(const std::filesystem::path& picture);

    struct SdlLibrary {
        SdlLibrary();
        ~SdlLibrary();
    };

    SdlBackendOptions options_;
    SdlLibrary library_;  // first member: SDL shuts down after everything below is freed
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SvgTextureCache> sprites_;
    std::unique_ptr<TextRenderer> texts_;
    std::unique_ptr<FramePainter> painter_;
    std::unique_ptr<FrameCapture> capture_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<FrameMemory> last_frame_;
    std::unique_ptr<KeptFrame> kept_frame_;
    long frames_presented_ = 0;
    long frames_repeated_ = 0;
    std::array<long, 101> changed_percent_counts_{};    // painted frames by changed share, in %
    std::array<long, 101> repainted_percent_counts_{};  // and by repainted share
    std::uint64_t start_counter_ = 0;
    bool press_unreported_ = false;
    std::size_t peak_sprite_texture_bytes_ = 0;
    bool capture_failure_logged_ = false;
    // Repeatable runs: the frame each playing sound ends on (a looping one never does).
    std::unordered_map<SoundId, long> repeatable_sound_ends_;
};

}  // namespace engine
