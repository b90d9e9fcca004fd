// The runtime core: one frame of a full scene, loading a large scene file, and many timed
// sequences. Goals: the frame in at most 100 us, the load in at most 20 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/describe.h"
#include "engine/core/world.h"

namespace {

namespace fs = std::filesystem;

// A behaviour that does a little work every frame, as the floor's walkers do.
class bench_mover : public engine::Component {
    ENGINE_CLASS(bench_mover)
  public:
    float speed = 1;
    engine::Vec3 direction{1, 0, 0};
    // update() does not read this; the big scene gives it a path such as "/shelf_3", so the load
    // has a reference to deal with.
    engine::Ref<engine::Object> target;
    void update() override {
        // At speed 1 a 1/60 s frame moves the object about 0.017 units with the default direction.
        // The direction is not normalised, so a longer vector moves it faster.
        float step = speed * world().clock().delta_time();
        object().transform.position = object().transform.position + direction * step;
    }
};

// Fields only, no per-frame hook.
class bench_still : public engine::Component {
    ENGINE_CLASS(bench_still)
  public:
    int value = 0;
    std::string text;
};

}  // namespace

ENGINE_REGISTER(bench_mover)
void bench_mover::describe(engine::ClassBuilder<bench_mover>& c) {
    // These names are the keys that write_big_scene puts in its JSON, so a rename has to be made
    // in both places.
    c.field("speed", &bench_mover::speed);
    c.field("direction", &bench_mover::direction);
    c.field("target", &bench_mover::target);
}

ENGINE_REGISTER(bench_still)
void bench_still::describe(engine::ClassBuilder<bench_still>& c) {
    c.field("value", &bench_still::value);
    c.field("text", &bench_still::text);
}

namespace {

// The process id keeps two runs at the same time out of each other's data folder, and the fixed
// seed gives each run the same random source.
engine::WorldOptions quiet_options(const fs::path& content) {
    engine::WorldOptions options;
    options.content_root = content;
    options.data_dir = fs::temp_directory_path() / ("minimart-bench-" + std::to_string(::getpid()));
    options.seed = 1;
    options.echo_log = false;
    return options;
}

// 2,000 objects: 100 shelves of 19 items, plus one child each for 100 of the items; every
// other item carries a mover (1,000 updating behaviours), the rest a still component.
void build_store(engine::World& world) {
    // Each shelf adds itself, 18 items and one label under item 0: 20 objects, so 100 shelves make
    // 2,000.
    int movers = 0;
    for (int s = 0; s < 100; ++s) {
        engine::Object& shelf = world.create_object("shelf_" + std::to_string(s));
        for (int i = 0; i < 18; ++i) {
            engine::Object& item = world.create_object("item_" + std::to_string(i), &shelf);
            // Even numbers 0 to 16 give nine movers and 17 gives the tenth, so 100 shelves reach
            // exactly 1,000.
            if (movers < 1000 && (i % 2 == 0 || i == 17)) {
                item.add_component<bench_mover>();
                ++movers;
            } else {
                item.add_component<bench_still>();
            }
            if (i == 0) world.create_object("label", &item);
        }
    }
}

void BM_FrameOf2000Objects(benchmark::State& state) {
    engine::World world(quiet_options(MINIMART_CONTENT_DIR));
    build_store(world);
    std::vector<engine::Object*> all;
    world.collect_objects(all, true);
    // A change to build_store that alters the counts stops the benchmark here instead of quietly
    // shifting its figure.
    if (all.size() != 2000 || world.find_components<bench_mover>().size() != 1000) {
        state.SkipWithError("the store does not have 2,000 objects and 1,000 movers");
        return;
    }
    // The first tick is left untimed, so one-off work does not count as a normal frame.
    world.tick(1.0f / 60);
    for (auto _ : state) world.tick(1.0f / 60);
    state.counters["objects"] = static_cast<double>(all.size());
}
BENCHMARK(BM_FrameOf2000Objects)->Unit(benchmark::kMicrosecond);

// Returns the new content folder, or an empty path if the object count is off. Each stream is a
// temporary, so its file is closed and complete at the end of its statement, before a world reads
// it.
fs::path write_big_scene() {
    fs::path content =
        fs::temp_directory_path() / ("minimart-bench-content-" + std::to_string(::getpid()));
    fs::create_directories(content / "scenes");
    std::ofstream(content / "scenes/build_list.json") << R"({"scenes": ["big", "empty"]})";
    std::ofstream(content / "scenes/empty.json") << R"({"objects": []})";
    nlohmann::json objects = nlohmann::json::array();
    int count = 0;
    for (int s = 0; s < 100; ++s) {
        nlohmann::json shelf = {{"name", "shelf_" + std::to_string(s)},
                                {"position", {s * 2.5, 0}},
                                {"children", nlohmann::json::array()}};
        ++count;
        for (int i = 0; i < 19; ++i) {
            nlohmann::json item = {{"name", "item_" + std::to_string(i)},
                                   {"tag", "Goods"},
                                   {"position", {0, i * 0.5, 0}},
                                   {"scale", 0.8}};
            // Even items 0 to 18 get a mover and the odd ones a still component: ten and nine per
            // shelf. The outer braces make "components" a list with one entry.
            if (i % 2 == 0)
                item["components"] = {{{"type", "bench_mover"},
                                       {"speed", 0.5},
                                       {"direction", {0, 1}},
                                       {"target", "/shelf_" + std::to_string(s)}}};
            else
                item["components"] = {{{"type", "bench_still"}, {"value", i}, {"text", "jam"}}};
            shelf["children"].push_back(item);
            ++count;
        }
        objects.push_back(shelf);
    }
    if (count != 2000) return {};
    std::ofstream(content / "scenes/big.json") << nlohmann::json{{"objects", objects}}.dump(1);
    return content;
}

void BM_LoadSceneOf2000Objects(benchmark::State& state) {
    fs::path content = write_big_scene();
    {
        // The inner block destroys the world before its content folder is deleted.
        engine::World world(quiet_options(content));
        world.scenes().load_build_list();
        for (auto _ : state) {
            // Switching away (freeing the last copy) is not part of the load.
            state.PauseTiming();
            // Without this switch a later iteration would load big while its previous copy was
            // still the active scene.
            world.scenes().load_now("empty");
            world.tick(0);
            state.ResumeTiming();
            if (!world.scenes().load_now("big")) {
                // SkipWithError does not leave the loop by itself, hence the break.
                state.SkipWithError("the scene did not load");
                break;
            }
        }
        state.counters["log_lines"] = static_cast<double>(world.log().lines().size());
    }
    fs::remove_all(content);
}
BENCHMARK(BM_LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

// The counter is held by reference while the routine is suspended, so it has to outlive the
// routine. The 0.01 s wait is shorter than a 1/60 s tick, so one tick is enough to cover it.
engine::Routine three_frames(int& finished) {
    co_await engine::next_frame();
    co_await engine::wait_seconds(0.01f);
    co_await engine::end_of_frame();
    ++finished;
}

// 10,000 sequences on 100 behaviours: start, resume over three frames, end.
void BM_TenThousandSequences(benchmark::State& state) {
    engine::World world(quiet_options(MINIMART_CONTENT_DIR));
    std::vector<bench_still*> owners;
    for (int i = 0; i < 100; ++i)
        owners.push_back(
            world.create_object("owner_" + std::to_string(i)).add_component<bench_still>());
    int finished = 0;
    for (auto _ : state) {
        // 100 owners start 100 routines each before the first tick, so all 10,000 are alive
        // together.
        for (auto* o : owners)
            for (int k = 0; k < 100; ++k) o->start_routine(three_frames(finished));
        for (int f = 0; f < 3; ++f) world.tick(1.0f / 60);
    }
    // Five iterations must end 50,000 sequences; routines that needed a fourth tick would leave
    // the last batch unfinished and the total short.
    if (finished != 10000 * static_cast<int>(state.iterations()))
        state.SkipWithError("not every sequence ended");
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandSequences)->Unit(benchmark::kMillisecond);

}  // namespace
