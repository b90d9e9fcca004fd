#include "app/game_loop.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <thread>

#include <sys/resource.h>

#include "game/children/Children.h"

namespace fs = std::filesystem;

namespace {
// Taken while the program's statics are set up, before main: "time to the first frame"
// then counts SDL's start, the window, the build list and the first scene.
const std::chrono::steady_clock::time_point program_start = std::chrono::steady_clock::now();

// CPU time of the calling thread in milliseconds: the frame's own work, without the time it
// sleeps or waits for the display.
double thread_cpu_ms() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
#endif
    return static_cast<double>(std::clock()) * 1e3 / CLOCKS_PER_SEC;
}

// User and system CPU time of the whole process (every thread) in milliseconds.
double process_cpu_ms() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

fs::path find_content(const ProgramOptions& o) {
    if (!o.content_dir.empty()) return o.content_dir;
    // Installed next to the program, else the source tree it was built from.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path candidate : {exe.parent_path() / "content",
                                   exe.parent_path() / ".." / "share" / "minimart" / "content"})
            if (fs::exists(candidate / "scenes" / "build_list.json", ec)) return candidate;
    }
    return MINIMART_CONTENT_DIR;
}
// The game's folder in the user's data directory (settings, the toy counts).
constexpr const char* data_folder_name = "minimart";

// The game's sorting layers, back to front, as content/sorting_layers.json lists them: used
// only when that file cannot be read, so that the scenes still draw in their order.
std::vector<std::string> fallback_sorting_layers() {
    return {"Background", "Default", "Shelf",      "Goods",    "Cart",
            "Front",      "Effects", "Foreground", "UI - User"};
}
}  // namespace

bool GameLoop::start(const ProgramOptions& options, std::string& error) {
    options_ = options;
    started_ = program_start;
    engine::WorldOptions world_options;
    world_options.content_root = find_content(options);
    world_options.data_dir = options.data_dir;
    world_options.data_folder_name = data_folder_name;
    world_options.fallback_sorting_layers = fallback_sorting_layers();
    world_options.seed = options.seed;
    if (!options.headless) {
        engine::SdlBackendOptions sdl;
        sdl.content_root = world_options.content_root;
        sdl.width = options.width;
        sdl.height = options.height;
        sdl.fullscreen = options.fullscreen;
        sdl.software_renderer = options.software_renderer;
        sdl.keep_frame_copy = !options.screenshot.empty();
        sdl.icon = "art/ui/app_icon.svg";
        // A scripted run promises to repeat exactly, so nothing it shows may wait on a clock.
        sdl.repeatable = !options.script.empty();
#ifndef __EMSCRIPTEN__
        // The browser keeps no files between visits; elsewhere a second start reads its
        // large pictures back instead of rasterising them.
        sdl.raster_cache_folder =
            (options.data_dir.empty() ? engine::default_data_dir(data_folder_name)
                                      : options.data_dir) /
            "rasters";
#endif
        sdl.log = [this](const std::string& line) {
            if (world_)
                world_->log().write(line);
            else
                std::fprintf(stderr, "%s\n", line.c_str());
        };
        sdl_ = engine::SdlBackend::create(sdl, error);
        if (!sdl_) return false;
        world_options.backend = sdl_.get();
        if (options.autoplay) {
            finger_overlay_ = std::make_unique<FingerOverlay>(*sdl_);
            world_options.backend = finger_overlay_.get();
        }
    }
    if (!options.script.empty()) {
        script_ = InputScript::load(options.script, error);
        if (!script_) return false;
    }
    world_ = std::make_unique<engine::World>(world_options);
    world_->service<TurnToLandscape>();  // an upright screen holds the game under its picture
    world_->log().set_debug(options.debug_log);
    // Headless, the window's size is still the screen that taps and scripts are read against,
    // so a script made for a window plays the same without one.
    if (engine::HeadlessBackend* screen = world_->headless())
        screen->set_screen_size(
            {static_cast<float>(options.width), static_cast<float>(options.height)});
    world_->scenes().set_repeatable(script_.has_value());
    // The program reads back only each frame's new lines (the self-playing game looks for
    // errors in them); keeping thousands, as tests want, would only grow a long run.
    world_->log().set_kept_lines(256);
    // The children's charts are in place, and the child chosen, before any scene reads them.
    auto& children = world_->service<Children>();
    if (options.child > 0) children.choose(options.child);
    if (!world_->scenes().load_build_list()) {
        error = "no usable build list in " + world_options.content_root.string() +
                " (see the log above)";
        return false;
    }
    const std::vector<std::string>& scenes = world_->scenes().build_list();
    std::string scene = options.scene.empty() ? scenes.front() : options.scene;
    if (world_->scenes().index_of(scene) < 0) {
        error = "no scene named \"" + scene + "\"; the scenes are:";
        for (const std::string& name : scenes) error += "\n  " + name;
        return false;
    }
    if (!world_->scenes().load_now(scene)) {
        error = "cannot start in scene \"" + scene + "\" (see the log above)";
        return false;
    }
    if (options.autoplay) {
        AutoplayOptions autoplay;
        autoplay.seed = options.seed.value_or(0);
        autoplay.trips = options.trips;
        autoplay.child_pace = !options.headless;
        autoplay.children = options.children;
        autoplay_ = std::make_unique<Autoplayer>(*world_, autoplay);
        if (finger_overlay_)
            finger_overlay_->follow(autoplay_.get(),
                                    world_->assets().sprite("art/ui/autoplay_finger.svg"));
    }
    last_time_ = world_->backend().real_time();
    return true;
}

bool GameLoop::frame() {
    const auto wall_start = std::chrono::steady_clock::now();
    // Reading the thread's CPU clock is a system call; a frame that nobody measures skips it.
    const bool measured = options_.stats != ProgramOptions::Stats::off || autoplay_;
    const double cpu_start = measured ? thread_cpu_ms() : 0;
    if (!world_->backend().pump_events(world_->input())) return false;
    if (script_) script_->feed(*world_, frames_);
    if (autoplay_) autoplay_->before_frame();
    double now;
    float dt = 1.0f / 60.0f;
    if (sdl_ && !script_) {
        now = world_->backend().real_time();
        dt = static_cast<float>(now - last_time_);
        last_time_ = now;
        world_->tick(dt, now);
    } else {
        // Headless and scripted frames keep a steady 60 per second of game time.
        world_->tick(dt);
    }
    ++frames_;
    const double cpu_ms = measured ? thread_cpu_ms() - cpu_start : 0;
    if (autoplay_) {
        autoplay_->after_frame(dt, cpu_ms);
        if (autoplay_->done()) {
            exit_code_ = autoplay_->exit_code();
            return false;
        }
    }
    if (first_frame_ms_ < 0) {
        first_frame_ms_ =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_)
                .count();
        // From here on the run is the scene, not the start: measure its CPU share from now.
        loop_wall_start_ = std::chrono::steady_clock::now();
        loop_process_cpu_start_ = process_cpu_ms();
    }
    if (options_.stats != ProgramOptions::Stats::off) cpu_frame_ms_.push_back(cpu_ms);
    if (options_.stats == ProgramOptions::Stats::frames) record_frame_trace();
    if (options_.frames > 0 && frames_ >= options_.frames) {
        if (!options_.screenshot.empty() && sdl_ && !sdl_->save_screenshot(options_.screenshot)) {
            std::fprintf(stderr, "minimart: could not save %s\n",
                         options_.screenshot.string().c_str());
            exit_code_ = 1;
        }
        return false;
    }
    if (world_->quit_requested()) return false;
    // Without a window nothing paces the loop, so it sleeps out the rest of its frame.
    if (!sdl_ && options_.frames < 0 && !autoplay_)
        std::this_thread::sleep_until(wall_start + std::chrono::microseconds(16667));
    return true;
}

void GameLoop::record_frame_trace() {
    frame_end_ms_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_)
            .count());
    const std::string& scene = world_->scenes().active_scene_name();
    if (scene_changes_.empty() || scene_changes_.back().second != scene)
        scene_changes_.emplace_back(frames_ - 1, scene);
    if (sdl_) {
        if (sdl_->take_press())
            press_frame_end_epoch_ms_.push_back(
                std::chrono::duration<double, std::milli>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count());
    }
}

void GameLoop::print_frame_trace() const {
    for (const auto& [frame, scene] : scene_changes_)
        std::printf("scene from frame %ld: %s\n", frame, scene.c_str());
    std::printf("frame ends (ms):");
    for (double ms : frame_end_ms_) std::printf(" %.1f", ms);
    std::printf("\nframes that handled a press end at (ms since the epoch):");
    for (double ms : press_frame_end_epoch_ms_) std::printf(" %.1f", ms);
    std::printf("\n");
}

void GameLoop::finish() {
    if (options_.stats != ProgramOptions::Stats::off && !cpu_frame_ms_.empty()) {
        std::vector<double> sorted = cpu_frame_ms_;
        std::sort(sorted.begin(), sorted.end());
        auto at = [&](double q) {
            return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
        };
        std::printf(
            "frames %zu, cpu per frame: median %.3f ms, p99 %.3f ms, max %.3f ms; first frame "
            "after %.1f ms\n",
            sorted.size(), at(0.5), at(0.99), sorted.back(), first_frame_ms_);
        const double wall_ms = std::chrono::duration<double, std::milli>(
                                   std::chrono::steady_clock::now() - loop_wall_start_)
                                   .count();
        if (wall_ms > 0)
            std::printf("after the first frame: %.1f s, process cpu %.1f%% of one core",
                        wall_ms / 1e3,
                        100.0 * (process_cpu_ms() - loop_process_cpu_start_) / wall_ms);
        if (sdl_) {
            std::printf(
                ", %ld of %ld frames repeated the one before (not painted); sprite "
                "textures %.1f MB at most, %.1f MB at the end (%d shared pages), %d made (%d "
                "rasters read back from disk); %d draw calls in the last painted frame",
                sdl_->frames_repeated(), sdl_->frames_presented(),
                static_cast<double>(sdl_->peak_sprite_texture_bytes()) / 1048576.0,
                static_cast<double>(sdl_->sprite_texture_bytes()) / 1048576.0,
                sdl_->sprite_page_count(), sdl_->sprite_rasterisation_count(),
                sdl_->sprite_rasters_read_from_disk(), sdl_->last_frame_draw_calls());
            std::printf(
                "; of the painted frames, changed (one rectangle round what changed): median "
                "%.0f%%, p90 %.0f%%, mean %.0f%% of the screen; repainted median %.0f%%, p90 "
                "%.0f%%, mean %.0f%%",
                100.0 * sdl_->changed_share_at(0.5), 100.0 * sdl_->changed_share_at(0.9),
                100.0 * sdl_->mean_changed_share(), 100.0 * sdl_->repainted_share_at(0.5),
                100.0 * sdl_->repainted_share_at(0.9), 100.0 * sdl_->mean_repainted_share());
        }
        std::printf("\n");
        if (options_.stats == ProgramOptions::Stats::frames) print_frame_trace();
    }
    world_.reset();
    sdl_.reset();
}
