/*
 * Drives a world for tests by queueing input and ticking it in fixed steps, then counts the clips
 * its headless backend has played. Input waits in the queue until a step runs. The data folder
 * outlives each world, so a restart finds what the last one saved.
 */
#include "tests/support/harness.h"

#include <unistd.h>
#include <atomic>

namespace testing_support {

namespace fs = std::filesystem;
using engine::RawInputEvent;

// The counter is shared by all prefixes: in process 412 the first folder may end in "412-0" and
// the next in "412-1". Removing first clears what an earlier process with the same id left.
static fs::path unique_temp_dir(const char* prefix) {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() / (std::string(prefix) + std::to_string(::getpid()) +
                                                "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

Harness::Harness(std::uint32_t seed, fs::path content_root)
    : data_dir_(unique_temp_dir("minimart-test-")),
      content_root_(std::move(content_root)),
      seed_(seed) {
    make_world();
}

void Harness::make_world() {
    engine::WorldOptions options;
    options.content_root = content_root_;
    options.data_dir = data_dir_;
    options.seed = seed_;
    options.echo_log = false;
    world_ = std::make_unique<engine::World>(options);
    // Tests read back what the behaviours note for their developer as well.
    world_->log().set_debug(true);
}

// The old world is destroyed before the new one is made, so the two never share the data folder.
// References into the old world dangle afterwards.
void Harness::restart() {
    world_.reset();
    make_world();
}

// The world goes before its folder. The error code keeps a failed removal from throwing out of the
// destructor.
Harness::~Harness() {
    world_.reset();
    std::error_code ec;
    fs::remove_all(data_dir_, ec);
}

fs::path Harness::scratch_content_dir() {
    return unique_temp_dir("minimart-content-");
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) world_->tick(frame_time);
}

void Harness::run_seconds(float seconds) {
    // The small slack keeps rounding in the summed time from costing an extra frame: half a second
    // is 30 frames.
    double until = world_->clock().time() + seconds - 1e-6;
    while (world_->clock().time() < until) world_->tick(frame_time);
}

void Harness::touch_begin(engine::Vec2 p, int finger) {
    world_->input().queue({RawInputEvent::Kind::touch_down, finger, p, engine::Key::none});
}
void Harness::touch_move(engine::Vec2 p, int finger) {
    world_->input().queue({RawInputEvent::Kind::touch_move, finger, p, engine::Key::none});
}
void Harness::touch_end(engine::Vec2 p, int finger) {
    world_->input().queue({RawInputEvent::Kind::touch_up, finger, p, engine::Key::none});
}
void Harness::touch_cancel(engine::Vec2 p, int finger) {
    world_->input().queue({RawInputEvent::Kind::touch_cancel, finger, p, engine::Key::none});
}
void Harness::mouse_down(engine::Vec2 p) {
    world_->input().queue({RawInputEvent::Kind::mouse_down, 0, p, engine::Key::none});
}
void Harness::mouse_move(engine::Vec2 p) {
    world_->input().queue({RawInputEvent::Kind::mouse_move, 0, p, engine::Key::none});
}
void Harness::mouse_up(engine::Vec2 p) {
    world_->input().queue({RawInputEvent::Kind::mouse_up, 0, p, engine::Key::none});
}
void Harness::key(engine::Key k) {
    world_->input().queue({RawInputEvent::Kind::key_down, 0, {}, k});
}

void Harness::tap_screen(engine::Vec2 p) {
    touch_begin(p);
    step();
    touch_end(p);
    step();
}

// Matches the end of the path, so "pop.ogg" also counts "big_pop.ogg". The size check keeps the
// subtraction from wrapping on shorter paths.
int Harness::times_played(std::string_view clip) const {
    int n = 0;
    for (const auto& s : world_->headless()->played())
        if (s.clip == clip || (s.clip.size() >= clip.size() &&
                               s.clip.compare(s.clip.size() - clip.size(), clip.size(), clip) == 0))
            ++n;
    return n;
}

int Harness::times_praised() const {
    int n = 0;
    for (const auto& s : world_->headless()->played())
        if (s.clip.rfind("audio/praise/", 0) == 0) ++n;
    return n;
}

}  // namespace testing_support
