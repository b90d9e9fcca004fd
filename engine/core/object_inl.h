/*
 * Finds components by C++ type with dynamic_cast, so asking for a base class also matches derived
 * ones. Components being destroyed are skipped, and so are such children in downward searches,
 * though the object a search starts from is not checked itself. Searches up and down the tree
 * build on the single-object lookups.
 */
#pragma once
// Template members of Object.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

template <class T>
T* Object::get_component() const {
    for (const auto& c : components_)
        if (!c->being_destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
void Object::get_components(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (!c->being_destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* Object::get_component_in_children(bool include_inactive) {
    if (!include_inactive && !active_in_hierarchy()) return nullptr;
    if (T* t = get_component<T>()) return t;
    for (const auto& child : children_) {
        // The child's own flag is enough here, as its parent was already found active in the
        // hierarchy.
        if (child->being_destroyed_ || (!include_inactive && !child->active_self_)) continue;
        if (T* t = child->get_component_in_children<T>(include_inactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::get_components_in_children(bool include_inactive) {
    std::vector<T*> out;
    if (!include_inactive && !active_in_hierarchy()) return out;
    std::vector<Object*> objects;
    collect_hierarchy(objects, include_inactive);
    for (Object* o : objects) o->get_components(out);
    return out;
}

template <class T>
T* Object::get_component_in_parent() const {
    // Inactive parents are searched too.
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->get_component<T>()) return t;
    return nullptr;
}

template <class T>
T* Object::add_component() {
    // A null for an abstract class passes through the cast unchanged.
    return static_cast<T*>(add_component(T::static_class_info()));
}

}  // namespace engine
