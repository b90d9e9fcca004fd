// The point query answers every tap on the store floor and every drop of a dragged item, so
// it must stay cheap with a full scene of colliders.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"

namespace {

struct Scene {
    std::filesystem::path data_dir;
    std::unique_ptr<engine::World> world;
    engine::Sprite sprite;
    std::vector<engine::Vec2> points;

    // `count` boxes of 1.5 units on a grid of 1 unit, so most points lie in two to four of
    // them and the draw order has to pick one.
    explicit Scene(int count) {
        data_dir = std::filesystem::temp_directory_path() / "minimart-physics-bench";
        std::filesystem::create_directories(data_dir);
        engine::WorldOptions options;
        options.data_dir = data_dir;
        options.seed = 7;
        options.echo_log = false;
        world = std::make_unique<engine::World>(options);
        sprite.size = {1.5f, 1.5f};
        const char* layers[] = {"Default", "Shelf", "Goods", "Cart"};
        const int columns = 40;
        for (int i = 0; i < count; ++i) {
            engine::Object& o = world->create_object("box_" + std::to_string(i));
            o.transform.position = {static_cast<float>(i % columns),
                                    static_cast<float>(i / columns), static_cast<float>(i % 3)};
            auto* r = o.add_component<engine::SpriteRenderer>();
            r->sprite = &sprite;
            r->set_sorting_layer(layers[i % 4]);
            r->sorting_order = (i * 7) % 5;
            o.add_component<engine::BoxCollider2D>();
        }
        int rows = (count + columns - 1) / columns;
        for (int i = 0; i < 1024; ++i)
            points.push_back({world->random().range(0.0f, static_cast<float>(columns)),
                              world->random().range(0.0f, static_cast<float>(rows))});
        world->tick(1.0f / 60.0f);
    }
    ~Scene() {
        world.reset();
        std::filesystem::remove_all(data_dir);
    }
};

void BM_PointQuery(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    engine::Physics& physics = scene.world->service<engine::Physics>();
    std::size_t i = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        engine::Collider2D* c = physics.overlap_point(scene.points[i++ & 1023]);
        found += c != nullptr;
        benchmark::DoNotOptimize(c);
    }
    state.counters["hit_rate"] =
        static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointQuery)->Arg(1000);

// Paid once per frame by the first query, and by every physics step.
void BM_SyncTransforms(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    engine::Physics& physics = scene.world->service<engine::Physics>();
    for (auto _ : state) physics.sync_transforms();
}
BENCHMARK(BM_SyncTransforms)->Arg(1000);

}  // namespace
