// Feeds arbitrary text to the scene file loader, with every behaviour of the game registered
// and the game's own content (sprites, clips, templates) to refer to. Run with the seeds and
// dictionary:
//   scene_fuzz -dict=tests/fuzz/scene.dict <scratch corpus folder> tests/fuzz/scene_corpus
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/scene_loader.h"
#include "engine/storage/json_text.h"

namespace {

engine::World& world() {
    // One world for the whole run: made once, and reachable to the end, so no leak is told.
    static engine::World* const shared = [] {
        engine::WorldOptions options;
        options.data_dir = std::filesystem::temp_directory_path() /
                           ("minimart-scene-fuzz-" + std::to_string(::getpid()));
        options.seed = 1;
        options.echo_log = false;
        return new engine::World(options);
    }();
    return *shared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto document = engine::parse_json_text(text, error);
    // Every refusal must say why: the log line is all a content author gets.
    if (!document) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    std::vector<std::unique_ptr<engine::Object>> built;
    if (!engine::build_scene_objects(world(), *document, "fuzz.json", built, error)) {
        if (error.empty() || !built.empty()) __builtin_trap();
        return 0;
    }
    // The objects are detached from the world and go with the list.
    return 0;
}
