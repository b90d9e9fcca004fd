/*
 * Looks up classes, fields and operations by name with linear scans; call_operation() goes from a
 * component's class to the operation and runs it.
 */
#include "engine/core/registry.h"

#include "engine/core/component.h"

namespace engine {

Registry& Registry::global() {
    static Registry registry;
    return registry;
}

const ClassInfo* Registry::find(std::string_view name) const {
    for (const auto& c : classes_)
        if (c->name == name) return c.get();
    return nullptr;
}

// Each ClassInfo stays at one address as classes_ grows, which base pointers and is_a() rely on.
ClassInfo& Registry::add(std::unique_ptr<ClassInfo> info) {
    classes_.push_back(std::move(info));
    return *classes_.back();
}

// The walk starts at the class itself, so its field hides a base's of the same name.
const FieldInfo* ClassInfo::find_field(std::string_view field) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const auto& f : c->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* ClassInfo::find_operation(std::string_view operation) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const auto& op : c->operations)
            if (op.name == operation) return &op;
    return nullptr;
}

// Compares addresses, not names; a class counts as its own kind.
bool ClassInfo::is_a(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other) return true;
    return false;
}

bool call_operation(Component& target, std::string_view operation, const Argument& argument) {
    const OperationInfo* op = target.class_info().find_operation(operation);
    if (!op) return false;
    return op->call(target, argument);
}

}  // namespace engine
