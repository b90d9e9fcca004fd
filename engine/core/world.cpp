/*
 * Owns the object tree and the services, and moves both through the frame in one fixed order, set
 * by tick(). A change of activity takes two passes: update_hierarchy_activity sets the flags and
 * lists what flipped, then run_activation makes the callbacks from that list. While building_ is
 * above zero the callbacks wait until the tree is complete. Destruction has three stages: marking,
 * release with its callbacks, and freeing from the graveyards at the end of the frame. Since a
 * callback may destroy or move other objects, lists that live across callbacks hold handles,
 * looked up again at each step.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <unordered_map>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/object_template.h"
#include "engine/core/registry.h"
#include "engine/core/world_internals.h"
#include "engine/scene/scene_loader.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Makes the same test as default_data_dir, so the two agree: a variable that is set but empty
// counts as not set.
bool has_home_folder() {
    for (const char* name : {"XDG_DATA_HOME", "HOME"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}
}  // namespace

// With XDG_DATA_HOME unset, HOME=/h and the name "engine-data" the result is
// /h/.local/share/engine-data. The folder is only named here, not created.
fs::path default_data_dir(std::string_view folder_name) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / folder_name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / folder_name;
    return fs::current_path() / folder_name;
}

World::World(WorldOptions options) : options_(std::move(options)), routines_(clock_) {
    // Comes before the first write below, so that even the lines about the data folder follow the
    // caller's choice of echo.
    log_.set_echo(options_.echo_log);
    data_dir_ = options_.data_dir;
    if (data_dir_.empty()) {
        if (options_.data_folder_name.empty()) {
            // A program that names no folder must not write into another program's.
            options_.data_folder_name = "engine-data";
            log_.write("world: no data folder given; using \"engine-data\"");
        }
        data_dir_ = default_data_dir(options_.data_folder_name);
    }
    // Stays empty unless the folder was derived here and had to fall back to the current one; a
    // data_dir the caller gave needs no explanation.
    std::string why_here;
    if (options_.data_dir.empty() && !has_home_folder()) {
        why_here = "neither XDG_DATA_HOME nor HOME is set, so it is in the current folder";
        log_.write("world: " + why_here + ": " + data_dir_.string());
    }
    // Made before the settings, which are told whether this folder can be written.
    data_folder_ = std::make_unique<DataFolder>(data_dir_, log_, why_here);
    // Tests whether a seed was given, not its value, so a seed of 0 is used as it stands. Without
    // one the clock supplies it, and runs differ.
    random_.seed(options_.seed ? *options_.seed
                               : static_cast<std::uint32_t>(
                                     std::chrono::steady_clock::now().time_since_epoch().count()));
    assets_ = std::make_unique<Assets>(options_.content_root, log_);
    settings_ =
        std::make_unique<Settings>(data_dir_ / "settings.json", log_, data_folder_->writable());
    if (options_.backend) {
        backend_ = options_.backend;
    } else {
        // headless_ is set only on this path; tick() relies on that to know whether it must hand
        // the time to the backend itself.
        headless_ = std::make_unique<HeadlessBackend>();
        backend_ = headless_.get();
    }
    input_.set_mouse_as_touch(true);
    scenes_ = std::make_unique<Scenes>(*this);
}

// An empty folder takes the profile away again and leaves the world's own settings alone.
// Otherwise `keys` go to the settings together with the profile's file.
void World::use_profile(const std::filesystem::path& folder, std::vector<std::string> keys) {
    profile_dir_ = folder;
    if (folder.empty()) {
        settings_->set_profile(nullptr, {});
        return;
    }
    settings_->set_profile(
        std::make_unique<Settings>(folder / "profile.json", log_, data_folder_->writable()),
        std::move(keys));
}

// The order matters: sequences stop first, so none can resume on an object that is going, and the
// services outlast the objects that still call them.
World::~World() {
    tearing_down_ = true;
    routines_.stop_everything();
    // Objects before services: components tell their services when they go.
    while (!roots_.empty()) {
        // Taken out of roots_ before it is destroyed, so code that runs during its destruction
        // does not find a half-destroyed object in the list.
        std::unique_ptr<Object> last = std::move(roots_.back());
        roots_.pop_back();
        last.reset();
    }
    graveyard_.clear();
    component_graveyard_.clear();
    services_.clear();
    services_by_index_.clear();
}

// ---------------------------------------------------------------------------------------
// Objects

std::unique_ptr<Object> World::make_detached_object(std::string name) {
    return std::make_unique<Object>(*this, std::move(name));
}

// Takes ownership and appends at the end of the top level. The reference stays good when roots_
// grows, since only the pointers move. Activation is left to the caller.
Object& World::adopt_root(std::unique_ptr<Object> object) {
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
    return *roots_.back();
}

Object& World::create_object(std::string name, Object* parent) {
    auto object = make_detached_object(std::move(name));
    Object& ref = parent ? parent->adopt_child(std::move(object)) : adopt_root(std::move(object));
    // During a build the object stays inactive; whoever builds the tree activates it as a whole
    // afterwards.
    if (building_ == 0) activate_built(ref);
    return ref;
}

// The list that owns the object. It must be asked for again after a change of parent, as the
// answer depends on parent_.
std::vector<std::unique_ptr<Object>>& World::siblings_of(Object& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

// Only top-level objects are tested when a scene switches, so the flag goes on the topmost
// ancestor, and with it that ancestor's whole tree stays.
void World::keep_alive(Object& object) {
    Object* top = &object;
    while (top->parent_) top = top->parent_;
    if (top != &object)
        log_.write("world: only top-level objects can be kept across scenes; keeping \"" +
                   top->name() + "\" for \"" + object.name() + "\"");
    top->kept_alive_ = true;
}

// Marks the tree without unlinking it. Lookups skip it from now on, while its memory and its place
// among its siblings last until destroy_now.
void World::mark_destroying(Object& o) {
    o.being_destroyed_ = true;
    // Its sequences end now, like its updates: nothing of it runs again this frame.
    for (auto& c : o.components_) {
        c->being_destroyed_ = true;
        routines_.stop_all(*c);
    }
    for (auto& child : o.children_) mark_destroying(*child);
}

void World::destroy(Object& object) {
    // Keeps an object from being queued twice. A child of a marked tree is marked too and needs no
    // entry of its own, since it goes with its ancestor.
    if (object.being_destroyed_) return;
    mark_destroying(object);
    destroy_queue_.push_back(&object);
}

void World::destroy_at_once(Object& object) {
    // An object already waiting in the queue may still go now; its queue entry then reads empty
    // and the flush passes over it.
    if (!object.being_destroyed_) mark_destroying(object);
    destroy_now(object);
}

void World::destroy(Component& component) {
    if (component.being_destroyed_) return;
    component.being_destroyed_ = true;
    routines_.stop_all(component);
    component_destroy_queue_.push_back(&component);
}

void World::destroy_at_once(Component& component) {
    component.being_destroyed_ = true;
    destroy_component_now(component);
}

void World::release_object(Object& object) {
    // Runs the going-away callbacks of a tree that is still linked in. The whole tree,
    // children already marked as being destroyed included (collect_hierarchy skips those).
    std::vector<Object*> tree;
    // A lambda cannot name itself, so it receives itself as `self` in order to recurse.
    auto collect = [&tree](auto& self, Object& o) -> void {
        tree.push_back(&o);
        for (auto& child : o.children_) self(self, *child);
    };
    collect(collect, object);
    // Handles, because an on_disable or on_destroy below may destroy another component of the same
    // tree.
    std::vector<Ref<Component>> components;
    for (Object* o : tree)
        for (auto& c : o->components_) components.push_back(c.get());
    for (auto& r : components)
        if (Component* c = r.get()) disable_component(*c);
    // Cleared only after each on_disable, and set directly: going through run_activation would
    // walk the same components again.
    for (Object* o : tree) o->active_in_hierarchy_ = false;
    for (auto& r : components) {
        Component* c = r.get();
        if (!c) continue;
        routines_.stop_all(*c);
        // Pairs with awake: a component that never awoke has nothing to undo and hears nothing.
        if (c->awoken_) c->on_destroy();
    }
    // A separate last pass, so that during the callbacks above handles between members of the tree
    // still resolve. From here on they read empty although the memory is still there.
    for (Object* o : tree) {
        for (auto& c : o->components_) c->invalidate();
        o->invalidate();
    }
}

void World::destroy_now(Object& object) {
    if (object.slot_id().generation == 0) return;
    if (!SlotTable::global().get(object.slot_id())) return;  // already gone
    release_object(object);
    // Looked up after the callbacks, which may have added or removed siblings; an iterator taken
    // earlier could be stale.
    auto& siblings = siblings_of(object);
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const std::unique_ptr<Object>& p) { return p.get() == &object; });
    if (it == siblings.end()) return;
    // Careful: a callback of this very object may still be on the stack; free it later.
    graveyard_.push_back(std::move(*it));
    siblings.erase(it);
}

// The same stages as for an object, for one component: disable, stop its sequences, on_destroy if
// it awoke, then empty its handles and park the memory in the graveyard.
void World::destroy_component_now(Component& component) {
    if (!SlotTable::global().get(component.slot_id())) return;
    Object& o = *component.object_;
    disable_component(component);
    routines_.stop_all(component);
    if (component.awoken_) component.on_destroy();
    component.invalidate();
    auto it =
        std::find_if(o.components_.begin(), o.components_.end(),
                     [&](const std::unique_ptr<Component>& p) { return p.get() == &component; });
    if (it == o.components_.end()) return;
    component_graveyard_.push_back(std::move(*it));
    o.components_.erase(it);
    // Services keep lists of their components; this one leaves before its object does.
    component_graveyard_.back()->detached();
}

void World::flush_destruction() {
    // Destroying may run callbacks that destroy more; loop until the queues are empty.
    while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
        // The batch is taken out first, so requests made by callbacks land in a fresh queue rather
        // than in the vector being walked. If A's on_destroy destroys B, B goes in the next round.
        auto objects = std::move(destroy_queue_);
        destroy_queue_.clear();
        for (auto& r : objects)
            if (Object* o = r.get()) destroy_now(*o);
        // Objects went first, so a queued component whose object has just gone reads empty here
        // and gets no second on_destroy.
        auto components = std::move(component_destroy_queue_);
        component_destroy_queue_.clear();
        for (auto& r : components)
            if (Component* c = r.get()) destroy_component_now(*c);
    }
}

// Needs a moment when no callback of a destroyed object is on the stack; tick() calls it after the
// scene switch for that reason.
void World::free_destroyed() {
    graveyard_.clear();
    component_graveyard_.clear();
}

// ---------------------------------------------------------------------------------------
// Activation

void World::update_hierarchy_activity(Object& root, std::vector<Ref<Object>>& changed) {
    // An object without a parent is treated as if it stood under an active one.
    bool parent_active = root.parent_ ? root.parent_->active_in_hierarchy_ : true;
    bool now = parent_active && root.active_self_ && !root.being_destroyed_;
    if (now == root.active_in_hierarchy_) return;  // nothing below changes either
    // Only flags change in this pass. The whole tree is consistent before the first callback runs,
    // and `changed` lists parents before their children.
    root.active_in_hierarchy_ = now;
    changed.push_back(&root);
    for (auto& child : root.children_) update_hierarchy_activity(*child, changed);
}

void World::enable_component(Component& c) {
    // enable_sent_ keeps on_enable and on_disable strictly in pairs, however often the two
    // functions are called.
    if (c.enable_sent_) return;
    c.enable_sent_ = true;
    c.on_enable();
    // start is queued rather than called, and at most once at a time. The slot is looked up
    // because on_enable may have destroyed the component at once.
    if (!c.started_ && !c.start_queued_ && SlotTable::global().get(c.slot_id())) {
        c.start_queued_ = true;
        start_queue_.push_back(&c);
    }
}

void World::disable_component(Component& c) {
    if (!c.enable_sent_) return;
    // Cleared before the call, so an on_disable that leads back here returns at the test above
    // instead of recursing.
    c.enable_sent_ = false;
    c.on_disable();
}

void World::run_activation(const std::vector<Ref<Object>>& changed, bool now_active) {
    for (const auto& r : changed) {
        Object* o = r.get();
        // A callback further up the list may have changed this object again.
        if (!o || o->active_in_hierarchy_ != now_active) continue;
        // A copy of the list, since an awake may add components to this object and so move the
        // original. Such a newcomer is woken by add_component.
        std::vector<Ref<Component>> components;
        for (auto& c : o->components_) components.push_back(c.get());
        for (auto& cr : components) {
            Component* c = cr.get();
            if (!c || c->being_destroyed_) continue;
            if (now_active) {
                // An earlier component's callback switched the object off; the rest wait for the
                // next activation.
                if (!o->active_in_hierarchy_) break;
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->awake();
                    // awake may have destroyed this component or deactivated its object, so both
                    // are checked anew before on_enable.
                    c = cr.get();
                    if (!c || !o->active_in_hierarchy_ || c->being_destroyed_) continue;
                }
                // A disabled component has still been awoken above; it only misses on_enable until
                // it is enabled.
                if (c->enabled_) enable_component(*c);
            } else {
                disable_component(*c);
                // Deactivating an object also ends its components' sequences.
                // set_component_enabled makes no such call when it disables a single component.
                if ((c = cr.get())) routines_.stop_all(*c);
            }
        }
    }
}

void World::activate_built(Object& root) {
    std::vector<Ref<Object>> changed;
    update_hierarchy_activity(root, changed);
    run_activation(changed, true);
}

// Under an inactive parent only active_self_ changes: `changed` stays empty and no callback runs.
// In the other case the whole list flips the same way as `active`, so one flag serves for
// run_activation.
void World::set_object_active(Object& object, bool active) {
    if (object.active_self_ == active) return;
    object.active_self_ = active;
    if (building_ > 0) return;
    std::vector<Ref<Object>> changed;
    update_hierarchy_activity(object, changed);
    run_activation(changed, active);
}

void World::set_component_enabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    // The wish is already stored in enabled_. For a component that has not awoken or sits on an
    // inactive object, run_activation reads it later.
    if (building_ > 0 || !c.object_->active_in_hierarchy_ || !c.awoken_ || c.being_destroyed_)
        return;
    if (enabled)
        enable_component(c);
    else
        disable_component(c);
}

void World::place_in_world(Object& object, Vec3 position, float rotation, Vec3 scale) {
    object.set_position(position);
    object.set_rotation(rotation);
    // The local scale is the world scale divided by the parent's, axis by axis: 2 under a parent
    // of 4 gives 0.5. An axis where the parent's scale is 0 cannot be divided and takes the world
    // value as it is.
    Vec3 parent_scale = object.parent_ ? object.parent_->lossy_scale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    object.transform.scale = {div(scale.x, parent_scale.x), div(scale.y, parent_scale.y),
                              div(scale.z, parent_scale.z)};
}

void World::set_object_parent(Object& object, Object* parent, bool keep_world_placement) {
    // The walk starts at `parent` itself, so it also refuses to put an object under itself, which
    // would make a tree that owns itself.
    for (Object* p = parent; p; p = p->parent_)
        if (p == &object) {
            log_.write("world: cannot move \"" + object.name() + "\" under its own child");
            return;
        }
    if (object.parent_ == parent) return;
    // Read before the move, while the old parents still determine the world values.
    Vec3 world_pos = object.position();
    float world_rot = object.rotation();
    Vec3 world_scale = object.lossy_scale();
    auto& from = siblings_of(object);
    auto it = std::find_if(from.begin(), from.end(),
                           [&](const std::unique_ptr<Object>& p) { return p.get() == &object; });
    if (it == from.end()) return;
    // Ownership passes through this pointer between the two lists, so the object itself never
    // moves in memory and `object` stays valid.
    std::unique_ptr<Object> owned = std::move(*it);
    from.erase(it);
    owned->parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        roots_.push_back(std::move(owned));
    if (keep_world_placement) place_in_world(object, world_pos, world_rot, world_scale);
    if (building_ > 0) return;
    bool before = object.active_in_hierarchy_;
    std::vector<Ref<Object>> changed;
    update_hierarchy_activity(object, changed);
    // Whatever is listed has flipped, so the new state is the opposite of the old one: an active
    // object moved under an inactive parent has before = true and is run with false. Between two
    // active parents the list is empty.
    if (!changed.empty()) run_activation(changed, !before);
}

Component* World::add_component(Object& object, std::unique_ptr<Component> component) {
    Component* c = object.attach(std::move(component));
    // Registered even during a build or on an inactive object; run_hook passes over components
    // that have not started.
    register_hooks(*c);
    if (building_ == 0 && object.active_in_hierarchy_) {
        // awake may destroy the component, which the handle shows. The pointer returned below is
        // readable in that case too, until free_destroyed.
        Ref<Component> r = c;
        c->awoken_ = true;
        c->awake();
        if (r && object.active_in_hierarchy_ && c->enabled_ && !c->being_destroyed_)
            enable_component(*c);
    }
    return c;
}

// Each bit is tested by itself: hooks = 5 (1 + 4) puts the component in updaters_ and
// fixed_updaters_. The order of registration is the order of the calls.
void World::register_hooks(Component& c) {
    unsigned hooks = c.class_info().hooks;
    if (hooks & hook_update) updaters_.push_back(&c);
    if (hooks & hook_late_update) late_updaters_.push_back(&c);
    if (hooks & hook_fixed_update) fixed_updaters_.push_back(&c);
    if (hooks & hook_input_event) input_handlers_.push_back(&c);
}

// ---------------------------------------------------------------------------------------
// Lookups

void World::collect_from(const Object& o, std::vector<Object*>& out, bool include_inactive) const {
    // Stops the whole branch, not just this object. include_inactive lets inactive objects through
    // but never those being destroyed.
    if (o.being_destroyed_ || (!include_inactive && !o.active_in_hierarchy_)) return;
    out.push_back(const_cast<Object*>(&o));
    for (const auto& child : o.children_) collect_from(*child, out, include_inactive);
}

void World::collect_objects(std::vector<Object*>& out, bool include_inactive) const {
    for (const auto& root : roots_) collect_from(*root, out, include_inactive);
}

// Depth first with the parent before its children, so the first match in hierarchy order wins when
// names repeat.
Object* World::find_in(const Object& o, std::string_view name, bool include_inactive) const {
    if (o.being_destroyed_ || (!include_inactive && !o.active_in_hierarchy_)) return nullptr;
    if (o.name_ == name) return const_cast<Object*>(&o);
    for (const auto& child : o.children_)
        if (Object* found = find_in(*child, name, include_inactive)) return found;
    return nullptr;
}

Object* World::find(std::string_view name) const {
    for (const auto& root : roots_)
        if (Object* o = find_in(*root, name, false)) return o;
    return nullptr;
}

// Differs from find() only in reaching inactive objects as well.
Object* World::find_any(std::string_view name) const {
    for (const auto& root : roots_)
        if (Object* o = find_in(*root, name, true)) return o;
    return nullptr;
}

Object* World::find_with_tag(std::string_view tag) const {
    std::vector<Object*> all;
    collect_objects(all, false);
    for (Object* o : all)
        if (o->tag_ == tag) return o;
    return nullptr;
}

std::vector<Object*> World::find_all_with_tag(std::string_view tag) const {
    std::vector<Object*> all, out;
    collect_objects(all, false);
    for (Object* o : all)
        if (o->tag_ == tag) out.push_back(o);
    return out;
}

// ---------------------------------------------------------------------------------------
// Copies

Object* World::instantiate(const ObjectTemplate& object_template, Object* parent) {
    std::string error;
    std::unique_ptr<Object> built;
    {
        // Lives only inside these braces, so it is gone by the time activate_built runs the
        // callbacks.
        detail::WorldInternals::BuildGuard guard(*this);
        built = build_object_tree(*this, object_template.tree, object_template.path, error);
    }
    if (!built) {
        log_.write("scene: " + error);
        return nullptr;
    }
    Object& placed = parent ? parent->adopt_child(std::move(built)) : adopt_root(std::move(built));
    activate_built(placed);
    // An awake may destroy the new object at once; the caller then gets nullptr rather than a
    // pointer to a released object.
    return SlotTable::global().get(placed.slot_id()) ? &placed : nullptr;
}

namespace {
class TreeCopy final : public CopyContext {
  public:
    // Original to copy, for objects and components alike. Objects are entered only with objects
    // and components only with components, which the casts below rely on. A null reference is not
    // in the map and comes back null.
    std::unordered_map<const Tracked*, Tracked*> map;
    Object* remap(Object* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : static_cast<Object*>(it->second);
    }
    Component* remap(Component* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : static_cast<Component*>(it->second);
    }
};

void copy_fields(const ClassInfo* info, Component& target, const Component& source,
                 const CopyContext& ctx) {
    // From the class itself up through its bases, so inherited fields are copied too.
    for (; info; info = info->base)
        for (const auto& f : info->fields) f.copy(target, source, ctx);
}
}  // namespace

Object& World::instantiate(Object& original, Object* parent, bool keep_world_placement) {
    TreeCopy copy;
    std::vector<std::pair<Component*, const Component*>> pairs;
    std::unique_ptr<Object> built;
    {
        detail::WorldInternals::BuildGuard guard(*this);
        // Structure first, then fields, so references inside the copied tree can be remapped.
        auto clone = [&](auto& self, const Object& from) -> std::unique_ptr<Object> {
            // Only the root's name changes: "Slot" becomes "Slot(Clone)" while its children keep
            // their names, so paths below the root still resolve.
            auto to = make_detached_object(from.name_ + (&from == &original ? "(Clone)" : ""));
            to->tag_ = from.tag_;
            to->active_self_ = from.active_self_;
            to->transform = from.transform;
            copy.map[&from] = to.get();
            for (const auto& c : from.components_) {
                // Components being destroyed and classes with no create function are left out;
                // references to them keep naming the original.
                if (c->being_destroyed_ || !c->class_info().create) continue;
                Component* made = add_component(*to, c->class_info().create());
                // Set directly, as there is nothing to call back yet: activation reads it later.
                made->enabled_ = c->enabled_;
                copy.map[c.get()] = made;
                pairs.emplace_back(made, c.get());
            }
            for (const auto& child : from.children_)
                if (!child->being_destroyed_) to->adopt_child(self(self, *child));
            return to;
        };
        built = clone(clone, original);
        // Runs once the map is complete, so a field may refer to an object that was cloned after
        // its own.
        for (auto& [made, from] : pairs) copy_fields(&from->class_info(), *made, *from, copy);
    }
    Object& placed = parent ? parent->adopt_child(std::move(built)) : adopt_root(std::move(built));
    // Without a parent the copy takes the original's world placement: local (1, 0) under an
    // unrotated, unscaled parent at (3, 0) becomes (4, 0). With a parent and no request to keep
    // it, the copied local values count from the new parent.
    if (keep_world_placement || !parent)
        place_in_world(placed, original.position(), original.rotation(), original.lossy_scale());
    activate_built(placed);
    return placed;
}

// ---------------------------------------------------------------------------------------
// The frame

void World::run_pending_starts() {
    // The queue may grow while it runs: a start may enable another behaviour, which then
    // starts in this same pass, after the ones queued before it.
    for (std::size_t i = 0; i < start_queue_.size(); ++i) {
        Component* c = start_queue_[i].get();
        if (!c) continue;
        // Cleared before the tests below, so a component that is disabled just now can be queued
        // again by its next on_enable.
        c->start_queued_ = false;
        if (c->started_ || !c->is_active_and_enabled()) continue;
        // Set before the call, so that enabling the component again from within its own start does
        // not queue a second one.
        c->started_ = true;
        c->start();
    }
    start_queue_.clear();
}

void World::run_hook(std::vector<Ref<Component>>& list, void (Component::*hook)()) {
    // Behaviours added during the pass have not started yet, so the size is taken once.
    std::size_t count = list.size();
    bool dead = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched by index each time, because a hook that adds a component may make the vector
        // reallocate.
        Component* c = list[i].get();
        if (!c) {
            dead = true;
            continue;
        }
        if (c->started_ && !c->being_destroyed_ && c->enabled_ && c->object_->active_in_hierarchy_)
            (c->*hook)();
    }
    // Empty handles are removed only after the pass; erasing during it would shift the entries not
    // yet visited.
    if (dead)
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const Ref<Component>& r) { return !r; }),
            list.end());
}

void World::dispatch_input_events() {
    if (input_handlers_.empty()) return;
    // Once per input event of the frame, and once more for the frame itself.
    std::size_t events = input_.frame_events().size() + 1;
    // Two events in a frame make three passes over the handlers, and one pass is made even without
    // events.
    for (std::size_t e = 0; e < events; ++e) run_hook(input_handlers_, &Component::on_input_event);
}

void World::for_each_service(void (Service::*hook)()) {
    // By index: a hook may create a service, which appends to the list.
    for (std::size_t i = 0; i < services_.size(); ++i) (services_[i]->*hook)();
}

void World::tick(float dt, double real_now) {
    // A negative real_now asks for simulated time, summed from dt: three ticks of 0.5 give 0.5,
    // 1.0 and 1.5. The sum also grows in held frames.
    if (real_now < 0) {
        simulated_real_time_ += dt;
        real_now = simulated_real_time_;
    }
    if (headless_) headless_->set_time(real_now);
    for_each_service(&Service::frame_start);
    if (held_) {
        held_frame(real_now);
        return;
    }
    clock_.begin_frame(dt, real_now);

    input_.begin_frame();
    for_each_service(&Service::begin_frame);
    dispatch_input_events();

    // Done here and again before the updates, so a behaviour enabled during input or a fixed step
    // has started before its first update.
    run_pending_starts();
    int steps = clock_.take_fixed_steps();
    for (int i = 0; i < steps; ++i) {
        // Tells the clock that a fixed step is on for both the behaviours and the services, then
        // ends it before the next step or the updates.
        clock_.set_in_fixed_step(true);
        run_hook(fixed_updaters_, &Component::fixed_update);
        for_each_service(&Service::fixed_step);
        clock_.set_in_fixed_step(false);
    }

    run_pending_starts();
    run_hook(updaters_, &Component::update);
    // Sequences resume after the updates but before the services, so what they change is seen by
    // after_update in this same frame.
    routines_.resume_frame_waits();
    for_each_service(&Service::after_update);
    run_hook(late_updaters_, &Component::late_update);

    draw_list_.clear();
    draw_list_.screen_size = backend_->screen_size();
    for_each_service(&Service::draw);
    backend_->present(draw_list_);

    // Destruction follows drawing: an object destroyed during the updates is still linked in while
    // the frame is drawn, and leaves the tree here.
    routines_.resume_end_of_frame();
    flush_destruction();
    scenes_->end_of_frame();
    // Last: a scene switch above may have destroyed objects at once whose callbacks are
    // still on the stack of whoever asked for it.
    free_destroyed();
    clock_.end_frame();
}

void World::set_held(bool held) {
    // The backend hears about sounds only when the state really changes.
    if (held == held_) return;
    held_ = held;
    backend_->pause_sounds(held);
}

// Draws the world as it stands: no updates, sequences or fixed steps run, and queued destruction
// and scene switches wait for the next ordinary frame.
void World::held_frame(double real_now) {
    clock_.begin_frame(0, real_now);
    input_.begin_frame();  // what a finger does meanwhile is not the game's
    draw_list_.clear();
    draw_list_.screen_size = backend_->screen_size();
    for_each_service(&Service::draw);
    backend_->present(draw_list_);
    clock_.end_frame();
}

void World::switch_scene_objects(std::vector<std::unique_ptr<Object>>& incoming) {
    // Everything not kept alive goes now, in order, with its callbacks.
    std::vector<Ref<Object>> leaving;
    // Gathered as handles first, since destroying a root edits roots_ and its callbacks may take
    // another one with it.
    for (auto& root : roots_)
        if (!root->kept_alive_) leaving.push_back(root.get());
    for (auto& r : leaving)
        if (Object* o = r.get()) destroy_at_once(*o);
    // Carries out what the callbacks of the leaving objects asked to destroy, before the new
    // objects arrive.
    flush_destruction();
    std::vector<Object*> arrived;
    for (auto& o : incoming) arrived.push_back(&adopt_root(std::move(o)));
    incoming.clear();
    // The services are told when the new objects are already linked in but none of them has been
    // activated.
    for_each_service(&Service::scene_changed);
    // Every arriving tree is active before the first awake runs, so an awake can find an
    // object listed later at the top level of the same file. Then they wake in file order.
    std::vector<Ref<Object>> changed;
    for (Object* o : arrived) update_hierarchy_activity(*o, changed);
    run_activation(changed, true);
}

}  // namespace engine
