// One frame of the real store scenes, headless: the store floor (carts, walkers, the
// interface) and the toy shelf. Besides the time, the heap allocations a settled frame makes
// are counted: a frame should need none, so the count tells at once when something starts
// building lists or names again every frame.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "engine/core/world.h"

// Counts every allocation of the program; the benchmark reads it around settled frames.
namespace {
std::atomic<long long> heap_allocations{0};

void* counted_alloc(std::size_t size) {
    heap_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* counted_aligned_alloc(std::size_t size, std::align_val_t align) {
    heap_allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t a = static_cast<std::size_t>(align);
    if (a < sizeof(void*)) a = sizeof(void*);
    void* p = nullptr;
    if (::posix_memalign(&p, a, size == 0 ? 1 : size) != 0) throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(std::size_t size) {
    return counted_alloc(size);
}
void* operator new[](std::size_t size) {
    return counted_alloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return counted_alloc(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return counted_alloc(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return counted_aligned_alloc(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return counted_aligned_alloc(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

namespace fs = std::filesystem;

constexpr float frame_dt = 1.0f / 60.0f;
// Two seconds: starts, opening animations and first sounds are over by then.
constexpr int warm_up_frames = 120;
// Allocations are counted over a fixed stretch so the figure does not depend on how many
// iterations the timing loop chose.
constexpr int counted_frames = 600;

void BM_SceneFrame(benchmark::State& state, const char* scene) {
    fs::path data_dir =
        fs::temp_directory_path() / ("minimart-frame-bench-" + std::to_string(::getpid()));
    {
        engine::WorldOptions options;
        options.content_root = MINIMART_CONTENT_DIR;
        options.data_dir = data_dir;
        options.seed = 1;
        options.echo_log = false;
        engine::World world(options);
        world.scenes().load_build_list();
        if (!world.scenes().load_now(scene)) {
            for (const auto& line : world.log().lines()) std::fprintf(stderr, "%s\n", line.c_str());
            state.SkipWithError("the scene did not load");
            return;
        }
        for (int i = 0; i < warm_up_frames; ++i) world.tick(frame_dt);

        long long before = heap_allocations.load(std::memory_order_relaxed);
        for (int i = 0; i < counted_frames; ++i) world.tick(frame_dt);
        long long allocations = heap_allocations.load(std::memory_order_relaxed) - before;

        for (auto _ : state) {
            world.tick(frame_dt);
            benchmark::ClobberMemory();
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations) / static_cast<double>(counted_frames);
        std::vector<engine::Object*> objects;
        world.collect_objects(objects, false);
        state.counters["active_objects"] = static_cast<double>(objects.size());
        if (world.scenes().active_scene_name() != scene)
            state.SkipWithError("the scene changed by itself while it was measured");
    }
    std::error_code ec;
    fs::remove_all(data_dir, ec);
}
BENCHMARK_CAPTURE(BM_SceneFrame, floor, "Cart_Selection+MainLevel")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, toys, "Level_Toys")->Unit(benchmark::kMicrosecond);

}  // namespace
