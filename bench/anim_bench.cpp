// 500 animators advancing one frame: the number of animated things a busy store screen has
// (shelves, carts, the interface), each with transform and colour tracks and a transition
// to test every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace {

// Nothing in the benchmark sets "go", so the transition is tested but not taken and the animators
// stay in the looping bob state. The "face" tracks need a child of that name, which the set-up
// below creates.
const char* bench_controller = R"({
  "parameters": {"go": false},
  "default_state": "bob",
  "states": [
    {"name": "bob", "duration": 1, "loop": true,
     "tracks": [
       {"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 0.3]}, {"time": 1, "value": [0, 0]}]},
       {"property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 1.1}, {"time": 1, "value": 1}]},
       {"target": "face", "property": "color", "keys": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 1, "value": [1, 0.8, 0.8, 1]}]},
       {"target": "face", "property": "fill_amount", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}
     ],
     "events": [{"time": 0.75, "operation": "play", "argument": "bob"}]},
    {"name": "jump", "duration": 0.4}
  ],
  "transitions": [{"from": "bob", "to": "jump", "when": {"go": true}}]
})";

// Gives each animator's object one child that carries the image, and times only the animator
// service's own pass, not a whole world tick.
void BM_AnimatorsAdvanceOneFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::WorldOptions options;
    options.data_dir = std::filesystem::temp_directory_path() / "minimart-anim-bench";
    options.seed = 1;
    options.echo_log = false;
    engine::World world(options);
    auto& animators = world.service<engine::Animators>();
    animators.add_controller("anim/bench.json", bench_controller);
    for (int i = 0; i < count; ++i) {
        auto& o = world.create_object("thing" + std::to_string(i));
        world.create_object("face", &o).add_component<engine::Image>();
        auto* a = o.add_component<engine::Animator>();
        a->set_controller("anim/bench.json");
        // Spread the animators over the clip so the keys searched differ.
        a->advance(static_cast<float>(i % 60) / 60.0f);
    }
    // One full tick before timing, so work done only on the first frame stays out of the figure.
    world.tick(1.0f / 60.0f);
    for (auto _ : state) {
        animators.after_update();
        benchmark::ClobberMemory();
    }
    // Counts animators, not frames: 1,000 iterations with 500 animators report 500,000 items.
    state.SetItemsProcessed(state.iterations() * count);
    std::error_code ec;
    std::filesystem::remove_all(options.data_dir, ec);
}
BENCHMARK(BM_AnimatorsAdvanceOneFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
