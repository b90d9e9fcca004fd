/*
 * Holds the ordered list of scene names and switches the world between them. load() and
 * load_async() only record a request, which end_of_frame() carries out: the first in one call, the
 * second in stages over several calls, with progress shown through the shared SceneLoad.
 * load_now() does the work at once. Each route ends in build_and_switch(), which builds the new
 * objects completely before replacing the current ones, so a scene that cannot be read, parsed or
 * built leaves the running one in place.
 */
#include "engine/scene/scenes.h"

#include <nlohmann/json.hpp>

#include "engine/core/world_internals.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_sprites.h"
#include "engine/storage/json_text.h"

namespace engine {

// Defined here because destroying document_, a unique_ptr to nlohmann::json, needs the complete
// type.
SceneLoad::SceneLoad() = default;
SceneLoad::~SceneLoad() = default;

namespace {
// One game thread: a plain counter makes every visit of every world distinct.
std::uint64_t next_visit_id() {
    static std::uint64_t last = 0;
    // Incremented before it is returned, so the first id is 1.
    return ++last;
}
}  // namespace

Scenes::Scenes(World& world) : world_(world), visit_id_(next_visit_id()) {}

// The names are gathered in a local list and stored only when the whole document is valid. Each
// failure is logged and leaves the previous build list in force.
bool Scenes::load_build_list(std::string_view content_path) {
    std::string error;
    auto text = world_.assets().read_text(content_path, &error);
    if (!text) {
        world_.log().write("scenes: [" + std::string(content_path) + "] " + error);
        return false;
    }
    auto parsed = parse_json_text(*text, error);
    if (!parsed) {
        world_.log().write("scenes: [" + std::string(content_path) + "] " + error);
        return false;
    }
    nlohmann::json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        world_.log().write("scenes: [" + std::string(content_path) +
                           "] expected {\"scenes\": [names]}");
        return false;
    }
    std::vector<std::string> names;
    for (const auto& n : doc["scenes"]) {
        if (!n.is_string()) {
            world_.log().write("scenes: [" + std::string(content_path) +
                               "] scene names must be strings");
            return false;
        }
        names.push_back(n.get<std::string>());
    }
    if (names.empty()) {
        // There would be no scene to start in.
        world_.log().write("scenes: [" + std::string(content_path) + "] names no scenes");
        return false;
    }
    build_list_ = std::move(names);
    return true;
}

// Gives -1 for an unknown name, and the first position if a name is listed twice.
int Scenes::index_of(std::string_view name) const {
    for (std::size_t i = 0; i < build_list_.size(); ++i)
        if (build_list_[i] == name) return static_cast<int>(i);
    return -1;
}

// Logs a bad index itself, so callers just leave. With three scenes, 0 to 2 pass.
bool Scenes::check_index(int index) const {
    if (index >= 0 && index < static_cast<int>(build_list_.size())) return true;
    world_.log().write("scenes: no scene at build index " + std::to_string(index) +
                       " (the build list has " + std::to_string(build_list_.size()) + ")");
    return false;
}

// The index must have passed check_index(), as operator[] does not check it. "floor" becomes
// "scenes/floor.json".
std::string Scenes::file_of(int index) const {
    return "scenes/" + build_list_[static_cast<std::size_t>(index)] + ".json";
}

void Scenes::load(int index) {
    if (!check_index(index)) return;
    // A later call before the end of the frame replaces this one, while a bad index leaves an
    // earlier request standing.
    pending_index_ = index;
}

void Scenes::load(std::string_view name) {
    int index = index_of(name);
    if (index < 0) {
        world_.log().write("scenes: no scene named \"" + std::string(name) +
                           "\" in the build list");
        return;
    }
    load(index);
}

// Never returns null: a bad index gives a load that has already failed, and does not disturb one
// in flight. pending_async_ shares ownership, so the caller may drop the pointer without
// cancelling the load.
std::shared_ptr<const SceneLoad> Scenes::load_async(int index) {
    auto op = std::make_shared<SceneLoad>();
    op->index_ = index;
    if (!check_index(index)) {
        op->failed_ = true;
        return op;
    }
    // A newer request replaces one still in flight, as a scene can only switch once; the
    // replaced one reports failure so that whoever waits on it does not wait forever.
    if (pending_async_) pending_async_->failed_ = true;
    pending_async_ = op;
    return op;
}

std::shared_ptr<const SceneLoad> Scenes::load_async(std::string_view name) {
    int index = index_of(name);
    if (index < 0) {
        world_.log().write("scenes: no scene named \"" + std::string(name) +
                           "\" in the build list");
        auto op = std::make_shared<SceneLoad>();
        op->failed_ = true;
        return op;
    }
    return load_async(index);
}

// text is written only on success; otherwise error has the reason and the caller logs it.
bool Scenes::read_scene(int index, std::string& text, std::string& error) const {
    auto read = world_.assets().read_text(file_of(index), &error);
    if (!read) return false;
    text = std::move(*read);
    return true;
}

bool Scenes::build_and_switch(int index, const nlohmann::json& document) {
    std::vector<std::unique_ptr<Object>> built;
    std::string error;
    std::string file = build_list_[static_cast<std::size_t>(index)] + ".json";
    if (!build_scene_objects(world_, document, file, built, error)) {
        world_.log().write("scene: " + error);
        return false;
    }
    // Set before the objects are switched, so whatever asks for the active scene during the switch
    // gets the new one.
    active_name_ = build_list_[static_cast<std::size_t>(index)];
    active_index_ = index;
    visit_id_ = next_visit_id();
    detail::WorldInternals::switch_scene_objects(world_, built);
    return true;
}

// If the build fails, warm_up_ stays empty and stage 3 has no pictures to hand over, so the load
// goes on to the switch.
void Scenes::plan_warm_up(SceneLoad& op) {
    // Built only to see what the scene shows, then dropped: the switch builds it again, so
    // nothing of it meets the running scene's services before the switch.
    std::vector<std::unique_ptr<Object>> built;
    std::string error;
    if (!build_scene_objects(world_, *op.document_, file_of(op.index_), built, error))
        return;  // the switch reports it
    collect_scene_sprites(built, world_.backend().screen_size(), op.warm_up_);
}

// Needs warm_up_next_ to be below the list's size, since the loop reads an entry before testing.
// With repeatable_ set the budget is a number of sprites, so the frames taken do not depend on the
// machine's speed; otherwise it is real time.
void Scenes::warm_up_some(SceneLoad& op) {
    Backend& backend = world_.backend();
    const double until = backend.real_time() + warm_up_seconds_per_frame;
    const std::size_t fixed_until = op.warm_up_next_ + warm_up_sprites_per_repeatable_frame;
    // At least one a frame, so a slow picture cannot hold the load forever.
    do {
        backend.warm_up_sprite(op.warm_up_[op.warm_up_next_++]);
    } while (op.warm_up_next_ < op.warm_up_.size() &&
             (repeatable_ ? op.warm_up_next_ < fixed_until : backend.real_time() < until));
    // Covers 0.5 to 0.9: 5 pictures out of 10 give 0.5 + 0.4 * 5 / 10 = 0.7.
    op.progress_ =
        0.5f + 0.4f * static_cast<float>(op.warm_up_next_) / static_cast<float>(op.warm_up_.size());
}

// Replaces the scene before returning and leaves pending requests alone, so one made earlier still
// runs at the next end_of_frame().
bool Scenes::load_now(std::string_view name) {
    int index = index_of(name);
    if (index < 0) {
        world_.log().write("scenes: no scene named \"" + std::string(name) +
                           "\" in the build list");
        return false;
    }
    std::string text, error;
    if (!read_scene(index, text, error)) {
        world_.log().write("scenes: [" + file_of(index) + "] " + error);
        return false;
    }
    auto doc = parse_json_text(text, error);
    if (!doc) {
        world_.log().write("scene: [" + build_list_[static_cast<std::size_t>(index)] +
                           ".json] /: " + error);
        return false;
    }
    return build_and_switch(index, *doc);
}

void Scenes::end_of_frame() {
    if (pending_index_ >= 0) {
        int index = pending_index_;
        // Cleared before loading, so a request made during the switch is kept for the next call.
        pending_index_ = -1;
        // A load at once wins over one in the background.
        if (pending_async_) pending_async_->failed_ = true;
        pending_async_.reset();
        // A copy, so the view passed to load_now() does not depend on build_list_ staying
        // unchanged during the switch.
        std::string name = build_list_[static_cast<std::size_t>(index)];
        load_now(name);
        return;
    }
    if (!pending_async_) return;
    // Reading, parsing and switching take a frame each, so a loader screen shows its bar. A
    // backend that rasterises pictures is handed the new scene's between parsing and switching.
    SceneLoad& op = *pending_async_;
    std::string error;
    switch (op.stage_) {
        case 0:
            if (!read_scene(op.index_, op.text_, error)) {
                // Returning with stage_ still 0 makes the next frame read the file again. The
                // message is logged on the first wait only, and after content_wait_most_frames
                // waits the read error becomes final.
                if (op.content_waits_ < content_wait_most_frames && content_arriving_ &&
                    content_arriving_()) {
                    if (op.content_waits_++ == 0)
                        world_.log().write(
                            "scenes: [" + file_of(op.index_) +
                            "] is not here yet; waiting for the rest of the content");
                    return;
                }
                world_.log().write("scenes: [" + file_of(op.index_) + "] " + error);
                // Marked before the reset, which frees op if the caller kept no pointer to it.
                op.failed_ = true;
                pending_async_.reset();
                return;
            }
            op.progress_ = 0.3f;
            op.stage_ = 1;
            return;
        case 1: {
            auto doc = parse_json_text(op.text_, error);
            op.text_.clear();
            if (!doc) {
                world_.log().write("scene: [" + build_list_[static_cast<std::size_t>(op.index_)] +
                                   ".json] /: " + error);
                op.failed_ = true;
                pending_async_.reset();
                return;
            }
            op.document_ = std::make_unique<nlohmann::json>(std::move(*doc));
        }
            // Warming the pictures takes the bar on from half way.
            op.progress_ = world_.backend().wants_sprite_warm_up() ? 0.5f : 0.9f;
            op.stage_ = 2;
            return;
        case 2:
            // Planning builds the whole scene once, so it gets a frame of its own. Without warm-up
            // the break leads straight to the switch in this call.
            if (world_.backend().wants_sprite_warm_up()) {
                plan_warm_up(op);
                op.stage_ = 3;
                return;
            }
            op.stage_ = 4;
            break;
        case 3:
            if (op.warm_up_next_ < op.warm_up_.size()) {
                warm_up_some(op);
                return;
            }
            // All pictures are handed over, but the backend may still be working on them. The
            // count is raised before the test, so a limit of 3 would wait three frames and switch
            // on the fourth. Skipped when repeatable_ is set, as the wait depends on the backend's
            // timing.
            if (!repeatable_ && world_.backend().sprites_warming() &&
                ++op.warm_up_waits_ <= warm_up_most_waits)
                return;
            op.stage_ = 4;
            break;
        default:
            break;
    }
    // keep holds the load alive, since op refers to it to the end. Emptying pending_async_ before
    // the switch lets a load_async() made during it stand as a new request, without marking this
    // one failed.
    auto keep = pending_async_;
    pending_async_.reset();
    if (build_and_switch(op.index_, *op.document_)) {
        op.progress_ = 1.0f;
        op.done_ = true;
    } else {
        op.failed_ = true;
    }
    // The caller may hold the SceneLoad for long after, so its bulky parts are released now.
    op.document_.reset();
    op.warm_up_.clear();
}

}  // namespace engine
