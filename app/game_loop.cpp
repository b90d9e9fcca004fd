#include "app/game_loop.h"

#include <algorithm>
#include <cstdio>
#include <thread>

namespace fs = std::filesystem;

namespace {
fs::path find_content(const ProgramOptions& o) {
    if (!o.content_dir.empty()) return o.content_dir;
    // Installed next to the program, else the source tree it was built from.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path candidate : {exe.parent_path() / "content", exe.parent_path() / ".." / "share" / "minimart" / "content"})
            if (fs::exists(candidate / "scenes" / "build_list.json", ec)) return candidate;
    }
    return MINIMART_CONTENT_DIR;
}
}  // namespace

bool GameLoop::start(const ProgramOptions& options, std::string& error) {
    options_ = options;
    started_ = std::chrono::steady_clock::now();
    engine::WorldOptions world_options;
    world_options.content_root = find_content(options);
    world_options.data_dir = options.data_dir;
    world_options.seed = options.seed;
    if (!options.headless) {
        engine::SdlBackendOptions sdl;
        sdl.content_root = world_options.content_root;
        sdl.width = options.width;
        sdl.height = options.height;
        sdl.fullscreen = options.fullscreen;
        sdl.software_renderer = options.software_renderer;
        sdl.keep_frame_copy = !options.screenshot.empty();
        sdl.log = [this](const std::string& line) {
            if (world_) world_->log().write(line);
            else std::fprintf(stderr, "%s\n", line.c_str());
        };
        sdl_ = engine::SdlBackend::create(sdl, error);
        if (!sdl_) return false;
        world_options.backend = sdl_.get();
    }
    world_ = std::make_unique<engine::World>(world_options);
    if (!world_->scenes().load_build_list()) {
        error = "cannot read the build list in " + world_options.content_root.string();
        return false;
    }
    std::string scene = options.scene.empty() ? world_->scenes().build_list().front() : options.scene;
    if (!world_->scenes().load_now(scene)) {
        error = "cannot start in scene \"" + scene + "\" (see the log above)";
        return false;
    }
    last_time_ = world_->backend().real_time();
    return true;
}

bool GameLoop::frame() {
    auto cpu_start = std::chrono::steady_clock::now();
    if (!world_->backend().pump_events(world_->input())) return false;
    double now;
    float dt;
    if (sdl_) {
        now = world_->backend().real_time();
        dt = static_cast<float>(now - last_time_);
        last_time_ = now;
        world_->tick(dt, now);
    } else {
        // Headless frames keep a steady 60 per second of game time.
        world_->tick(1.0f / 60.0f);
    }
    ++frames_;
    auto cpu_end = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(cpu_end - cpu_start).count();
    if (first_frame_ms_ < 0)
        first_frame_ms_ = std::chrono::duration<double, std::milli>(cpu_end - started_).count();
    if (options_.stats) cpu_frame_ms_.push_back(ms);
    if (options_.frames > 0 && frames_ >= options_.frames) {
        if (!options_.screenshot.empty() && sdl_ && !sdl_->save_screenshot(options_.screenshot))
            std::fprintf(stderr, "minimart: could not save %s\n", options_.screenshot.string().c_str());
        return false;
    }
    if (world_->quit_requested()) return false;
    // Without a window nothing paces the loop, so it sleeps out the rest of its frame.
    if (!sdl_ && options_.frames < 0) std::this_thread::sleep_until(cpu_start + std::chrono::microseconds(16667));
    return true;
}

void GameLoop::finish() {
    if (options_.stats && !cpu_frame_ms_.empty()) {
        std::vector<double> sorted = cpu_frame_ms_;
        std::sort(sorted.begin(), sorted.end());
        auto at = [&](double q) { return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))]; };
        std::printf("frames %zu, cpu per frame: median %.3f ms, p99 %.3f ms, max %.3f ms; first frame after %.1f ms\n",
                    sorted.size(), at(0.5), at(0.99), sorted.back(), first_frame_ms_);
    }
    world_.reset();
    sdl_.reset();
}
