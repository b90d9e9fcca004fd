// The switch from one child to another as the title's picture tap makes it: the child's trip
// keys read from their file, the choice stored, and the first look at their chart.
#include "game/children/Children.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "game/rewards/Player.h"

namespace {

void BM_SwitchChild(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("minimart-bench-children-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        engine::WorldOptions options;
        options.data_dir = dir;
        options.echo_log = false;
        options.seed = 1;
        engine::World world(options);
        Children& children = world.service<Children>();
        for (int n = 2; n <= Children::most; ++n) {
            children.choose(n);
            world.settings().set_string("cart_name", "Player_Trolly");
        }
        Player& store = *world.create_object("PlayerObjectCountDataSet").add_component<Player>();
        int next = 1;
        for (auto _ : state) {
            children.choose(next);
            benchmark::DoNotOptimize(store.ReturnTheItemCount(3));
            next = next % Children::most + 1;
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SwitchChild)->Unit(benchmark::kMicrosecond);

}  // namespace
