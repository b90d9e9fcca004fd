#pragma once
// A game object: a name, a tag, an own active flag, a place in the tree, a local placement
// and components. Lifecycle calls go through the world; see world.h for the frame order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class World;
class Component;
struct ClassInfo;

// Local placement relative to the parent: position, rotation about z in degrees, scale.
struct Transform {
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
};

class Object : public Tracked {
  public:
    Object(World& world, std::string name);
    ~Object() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    // Runs awake / on-enable / on-disable on the objects whose hierarchy activity changes.
    void set_active(bool active);

    Object* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: to the scene's top level), as the last child.
    void set_parent(Object* parent, bool keep_world_placement = true);
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const;
    // The first direct child of that name, active or not.
    Object* find_child(std::string_view name) const;
    // A path of child names separated by '/', from this object, active or not.
    Object* find_path(std::string_view path);
    // This object and its descendants, depth first, parent before children.
    void collect_hierarchy(std::vector<Object*>& out, bool include_inactive);

    // Local placement; world values below go through the parents.
    Transform transform;
    Affine2 local_to_world() const;
    Vec3 position() const;
    void set_position(Vec3 world_position);
    float rotation() const;
    void set_rotation(float world_degrees);
    // World scale, assuming no skew in the parents.
    Vec3 lossy_scale() const;
    Vec2 world_to_local(Vec2 world_point) const;
    Vec2 local_to_world_point(Vec2 local_point) const {
        return local_to_world().apply(local_point);
    }

    // Components, in the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get_component() const;
    template <class T>
    void get_components(std::vector<T*>& out) const;
    // First on this object or its active descendants (all descendants with include_inactive),
    // in hierarchy order; disabled components count.
    template <class T>
    T* get_component_in_children(bool include_inactive = false);
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false);
    // First on this object or its parents.
    template <class T>
    T* get_component_in_parent() const;

    template <class T>
    T* add_component();
    Component* add_component(const ClassInfo& type);
    // Destroys a component at the end of the frame (or at once).
    void destroy_component(Component& component, bool at_once = false);

    // Takes a freshly built child (scene loader); no lifecycle calls.
    Object& adopt_child(std::unique_ptr<Object> child);

    World& world() const { return *world_; }
    bool is_being_destroyed() const { return being_destroyed_; }
    bool kept_alive() const;

  private:
    friend class World;
    Component* attach(std::unique_ptr<Component> component);

    World* world_;
    std::string name_;
    std::string tag_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;  // kept by the world as activity changes
    bool being_destroyed_ = false;
    bool kept_alive_ = false;  // set on top-level objects that survive scene loads
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/object_inl.h"
