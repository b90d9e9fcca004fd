// Feeds arbitrary text to the scene file loader, with every behaviour of the game registered
// and the game's own content (sprites, clips, templates) to refer to. The colliders and
// rigidbodies of what builds become bodies of the physics world, stepped a few times, so that
// the numbers a scene gives reach the physics engine too. Run with the seeds and dictionary:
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
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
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

// A world object with the physics components of `built` and its world placement; only those,
// as the game's behaviours would start timed sequences and scene loads of their own.
void copy_physics(const engine::Object& built, std::vector<engine::Object*>& made) {
    const auto* box = built.get_component<engine::BoxCollider2D>();
    const auto* body = built.get_component<engine::Rigidbody2D>();
    if (box || body) {
        engine::Object& copy = world().create_object("body");
        copy.transform.scale = built.lossy_scale();
        copy.set_position(built.position());
        copy.set_rotation(built.rotation());
        if (box) {
            auto* c = copy.add_component<engine::BoxCollider2D>();
            c->set_size(box->size());
            c->set_offset(box->offset());
            c->set_is_trigger(box->is_trigger());
        }
        if (body) {
            auto* r = copy.add_component<engine::Rigidbody2D>();
            r->set_body_type(body->body_type());
            r->set_velocity(body->velocity());
            r->set_gravity_scale(body->gravity_scale());
            r->set_freeze_rotation(body->freeze_rotation());
        }
        made.push_back(&copy);
    }
    for (const auto& child : built.children()) copy_physics(*child, made);
}

void step_physics_of(const std::vector<std::unique_ptr<engine::Object>>& built) {
    std::vector<engine::Object*> made;
    for (const auto& o : built) copy_physics(*o, made);
    if (made.empty()) return;
    world().tick(0.05f);  // two physics steps
    for (engine::Object* o : made) world().destroy(*o);
    world().tick(0.0f);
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
    step_physics_of(built);
    // The objects are detached from the world and go with the list.
    return 0;
}
