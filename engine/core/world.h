#pragma once
// The world: every object of the running game, its services and the frame loop.
//
// One frame (tick):
//   input -> starts -> fixed steps owed by the clock (fixed update, physics, trigger events)
//   -> starts -> update -> resumed timed sequences -> services after update (animators)
//   -> late update -> draw -> end-of-frame sequences -> deferred destruction
//   -> a pending scene change takes effect.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"

namespace engine {

class HeadlessBackend;
namespace detail {
struct WorldInternals;
}

struct WorldOptions {
    std::filesystem::path content_root = MINIMART_CONTENT_DIR;
    // Where stored settings and save files go; empty: the folder of this name in the user's
    // data directory (see default_data_dir).
    std::filesystem::path data_dir;
    std::string data_folder_name;
    // The sorting layers, back to front, for content without a readable sorting_layers.json;
    // empty: "Default" alone.
    std::vector<std::string> fallback_sorting_layers;
    std::optional<std::uint32_t> seed;  // none: seeded from the clock
    Backend* backend = nullptr;         // none: a headless backend owned by the world
    bool echo_log = true;
};

// A program's folder in the user's data directory: $XDG_DATA_HOME/<name>, else
// ~/.local/share/<name>, else <name> in the current folder.
std::filesystem::path default_data_dir(std::string_view folder_name);

class World {
  public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects -------------------------------------------------------------------------
    Object& create_object(std::string name, Object* parent = nullptr);
    // Destroyed at the end of the frame; lookups skip it from now on.
    void destroy(Object& object);
    void destroy(Component& component);
    // Gone now: handles read empty at once.
    void destroy_at_once(Object& object);
    void destroy_at_once(Component& component);
    // A top-level object (and its tree) that survives scene loads.
    void keep_alive(Object& object);

    // By exact name among active objects, in hierarchy order.
    Object* find(std::string_view name) const;
    // By exact name among all objects, active or not.
    Object* find_any(std::string_view name) const;
    Object* find_with_tag(std::string_view tag) const;
    std::vector<Object*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_component(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> find_components(bool include_inactive = false) const;
    // Every object in hierarchy order (top-level objects in order, each depth first).
    void collect_objects(std::vector<Object*>& out, bool include_inactive) const;
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    // Copies. A template copy is nullptr (with a log line) when the template is bad.
    Object* instantiate(const ObjectTemplate& object_template, Object* parent = nullptr);
    Object& instantiate(Object& original, Object* parent = nullptr,
                        bool keep_world_placement = true);

    // --- the frame -----------------------------------------------------------------------
    // One frame of dt seconds. real_now: the real clock in seconds (negative: advance the
    // real clock by dt, as the headless backend does).
    void tick(float dt, double real_now = -1);

    // --- services ------------------------------------------------------------------------
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Settings& settings() { return *settings_; }
    Assets& assets() { return *assets_; }
    RoutineScheduler& routines() { return routines_; }
    Scenes& scenes() { return *scenes_; }
    Input& input() { return input_; }
    Backend& backend() { return *backend_; }
    // The world's own headless backend, when no other was given.
    HeadlessBackend* headless() { return headless_.get(); }
    DrawList& draw_list() { return draw_list_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }
    // Whoever plays now keeps their own files in `folder` (inside the data folder), and the
    // stored keys `keys` in "profile.json" there (see Settings::set_profile). An empty
    // folder: no profile, everything in the data folder.
    void use_profile(const std::filesystem::path& folder, std::vector<std::string> keys);
    // The profile's folder; the data folder when none is in use.
    const std::filesystem::path& profile_dir() const {
        return profile_dir_.empty() ? data_dir_ : profile_dir_;
    }
    // Whether this world may write there: false while another running game holds it.
    const DataFolder& data_folder() const { return *data_folder_; }
    const WorldOptions& options() const { return options_; }
    bool quit_requested() const { return quit_requested_; }
    void request_quit() { quit_requested_ = true; }
    // A held world stands still: no updates, steps, sequences, destruction or scene switches,
    // game time stops, its input is dropped and its sounds pause where they are; each frame
    // is still drawn, with whatever a service draws over it. Letting go resumes all of it.
    void set_held(bool held);
    bool held() const { return held_; }

    template <class S>
    S& service();

  private:
    // Objects, components and the scene loader reach what follows through
    // engine/core/world_internals.h.
    friend class Object;
    friend struct detail::WorldInternals;

    void set_object_active(Object& object, bool active);
    void set_component_enabled(Component& component, bool enabled);
    void set_object_parent(Object& object, Object* parent, bool keep_world_placement);
    Component* add_component(Object& object, std::unique_ptr<Component> component);
    // Runs awake / on-enable for a freshly built tree.
    void activate_built(Object& root);
    // Replaces the scene: everything not kept alive goes, the given objects arrive.
    void switch_scene_objects(std::vector<std::unique_ptr<Object>>& incoming);
    // Moves a built top-level object into the world's top level.
    Object& adopt_root(std::unique_ptr<Object> object);
    std::unique_ptr<Object> make_detached_object(std::string name);
    void update_hierarchy_activity(Object& root, std::vector<Ref<Object>>& changed);
    void run_activation(const std::vector<Ref<Object>>& changed, bool now_active);
    void enable_component(Component& c);
    void disable_component(Component& c);
    void run_pending_starts();
    void run_hook(std::vector<Ref<Component>>& list, void (Component::*hook)());
    void dispatch_input_events();
    void held_frame(double real_now);
    void for_each_service(void (Service::*hook)());
    void flush_destruction();
    void free_destroyed();
    void place_in_world(Object& object, Vec3 position, float rotation, Vec3 scale);
    void destroy_now(Object& object);
    void mark_destroying(Object& object);
    void destroy_component_now(Component& component);
    void release_object(Object& object);
    void register_hooks(Component& c);
    void collect_from(const Object& o, std::vector<Object*>& out, bool include_inactive) const;
    Object* find_in(const Object& o, std::string_view name, bool include_inactive) const;
    std::vector<std::unique_ptr<Object>>& siblings_of(Object& object);

    WorldOptions options_;
    std::filesystem::path data_dir_;
    std::filesystem::path profile_dir_;
    Log log_;
    std::unique_ptr<DataFolder> data_folder_;
    Clock clock_;
    Random random_;
    Input input_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<HeadlessBackend> headless_;
    Backend* backend_ = nullptr;
    RoutineScheduler routines_;
    std::unique_ptr<Scenes> scenes_;
    DrawList draw_list_;

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Ref<Component>> start_queue_;
    std::vector<Ref<Component>> updaters_;
    std::vector<Ref<Component>> late_updaters_;
    std::vector<Ref<Component>> fixed_updaters_;
    std::vector<Ref<Component>> input_handlers_;
    std::vector<Ref<Object>> destroy_queue_;
    std::vector<Ref<Component>> component_destroy_queue_;
    // Destroyed at once while a callback may still be running on them: their handles are
    // already empty; the memory goes at the end of the frame.
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Component>> component_graveyard_;

    std::vector<std::unique_ptr<Service>> services_by_index_;
    std::vector<Service*> services_;
    int building_ = 0;
    double simulated_real_time_ = 0;
    bool quit_requested_ = false;
    bool held_ = false;
    bool tearing_down_ = false;
};

template <class S>
S& World::service() {
    std::size_t index = detail::service_index<S>();
    if (index >= services_by_index_.size()) services_by_index_.resize(index + 1);
    if (!services_by_index_[index]) {
        auto created = std::make_unique<S>(*this);
        S* raw = created.get();
        services_by_index_[index] = std::move(created);
        services_.push_back(raw);
        // Keep phase order stable: by order(), then by creation.
        for (std::size_t i = services_.size() - 1;
             i > 0 && services_[i - 1]->order() > services_[i]->order(); --i)
            std::swap(services_[i - 1], services_[i]);
        return *raw;
    }
    return static_cast<S&>(*services_by_index_[index]);
}

template <class T>
T* World::find_component(bool include_inactive) const {
    std::vector<Object*> all;
    collect_objects(all, include_inactive);
    for (Object* o : all)
        if (T* t = o->get_component<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::find_components(bool include_inactive) const {
    std::vector<Object*> all;
    collect_objects(all, include_inactive);
    std::vector<T*> out;
    for (Object* o : all) o->get_components(out);
    return out;
}

}  // namespace engine
