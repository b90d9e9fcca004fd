/*
 * Keeps an object's place in the tree and works out its world placement from it. World values are
 * computed on each call by recursing up through parent_, so nothing is cached and a changed
 * Transform shows at once. Changes of activity, parent and component lifetime go to the World,
 * while adopt_child() only links the tree and attach() links a component and then notifies it.
 */
#include "engine/core/object.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() {
    // Services keep lists of their components; they hear of each one leaving.
    for (auto& c : components_) c->detached();
    // Children go while this object's components still exist, so their own detached() calls run
    // before any component here is freed.
    children_.clear();
    components_.clear();
}

void Object::set_active(bool active) {
    world_->set_object_active(*this, active);
}

void Object::set_parent(Object* parent, bool keep_world_placement) {
    world_->set_object_parent(*this, parent, keep_world_placement);
}

// Only the root's flag counts; one set on a descendant is ignored.
bool Object::kept_alive() const {
    const Object* top = this;
    while (top->parent_) top = top->parent_;
    return top->kept_alive_;
}

// Counts children being destroyed too, unlike find_child().
Object* Object::child(int index) const {
    if (index < 0 || index >= child_count()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

Object* Object::find_child(std::string_view name) const {
    for (const auto& c : children_)
        if (!c->being_destroyed_ && c->name_ == name) return c.get();
    return nullptr;
}

Object* Object::find_path(std::string_view path) {
    Object* at = this;
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts and "." stay on the same object, so "a//./b" equals "a/b"; ".." has no
        // special meaning.
        if (!part.empty() && part != ".") at = at->find_child(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

void Object::collect_hierarchy(std::vector<Object*>& out, bool include_inactive) {
    if (!include_inactive && !active_in_hierarchy_) return;
    out.push_back(this);
    for (auto& c : children_)
        if (!c->being_destroyed_ && (include_inactive || c->active_self_))
            c->collect_hierarchy(out, include_inactive);
}

Affine2 Object::local_to_world() const {
    Affine2 local = Affine2::trs(transform.position.xy(), transform.rotation,
                                 {transform.scale.x, transform.scale.y});
    // The parent's map stands on the left, so the local one is applied first.
    return parent_ ? parent_->local_to_world() * local : local;
}

Vec3 Object::position() const {
    if (!parent_) return transform.position;
    Vec2 p = parent_->local_to_world().apply(transform.position.xy());
    // Affine2 carries no z, so depths simply add up, untouched by the parent's scale.
    return {p.x, p.y, parent_->position().z + transform.position.z};
}

void Object::set_position(Vec3 world_position) {
    if (!parent_) {
        transform.position = world_position;
        return;
    }
    // Under an unrotated parent at (10, 0) with scale 2, world (14, 0) becomes local (2, 0).
    Vec2 local = parent_->local_to_world().inverse().apply(world_position.xy());
    transform.position = {local.x, local.y, world_position.z - parent_->position().z};
}

float Object::rotation() const {
    return parent_ ? parent_->rotation() + transform.rotation : transform.rotation;
}

void Object::set_rotation(float world_degrees) {
    transform.rotation = parent_ ? world_degrees - parent_->rotation() : world_degrees;
}

Vec3 Object::lossy_scale() const {
    if (!parent_) return transform.scale;
    Vec3 p = parent_->lossy_scale();
    return {p.x * transform.scale.x, p.y * transform.scale.y, p.z * transform.scale.z};
}

Vec2 Object::world_to_local(Vec2 world_point) const {
    return local_to_world().inverse().apply(world_point);
}

Component* Object::attach(std::unique_ptr<Component> component) {
    // object_ and the list entry are in place before attached() runs; the returned pointer does
    // not own the component.
    component->object_ = this;
    components_.push_back(std::move(component));
    Component* c = components_.back().get();
    c->attached();
    return c;
}

Component* Object::add_component(const ClassInfo& type) {
    if (!type.create) {
        world_->log().write("world: cannot add the abstract class " + type.name);
        return nullptr;
    }
    return world_->add_component(*this, type.create());
}

void Object::destroy_component(Component& component, bool at_once) {
    if (at_once)
        world_->destroy_at_once(component);
    else
        world_->destroy(component);
}

// The returned reference survives growth of children_, since the vector moves only the pointers.
Object& Object::adopt_child(std::unique_ptr<Object> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

}  // namespace engine
