#pragma once
// The registry: every component class describes itself once, with the fields a scene may
// set and the operations that buttons and animation events may call by name. The scene
// loader, object copies, bindings and animation events use only this description.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"

namespace engine {

class Component;
class Object;
class LoadContext;
class CopyContext;

// Which lifecycle hooks a class overrides, so the world calls only those.
enum HookBits : unsigned {
    hook_update = 1u << 0,
    hook_late_update = 1u << 1,
    hook_fixed_update = 1u << 2,
    hook_input_event = 1u << 3,
};

// The argument of an operation called by name.
using Argument =
    std::variant<std::monostate, int, float, std::string, bool, Ref<Object>, Ref<Component>>;

enum class ArgumentKind { none, integer, real, text, boolean, object, component };

struct FieldInfo {
    std::string name;
    // Reads the field from JSON; on bad data returns false and fills `error`.
    std::function<bool(Component&, const nlohmann::json&, LoadContext&, std::string& error)> load;
    // Copies the field from `source` onto `target`, remapping references into a copied tree.
    std::function<void(Component& target, const Component& source, const CopyContext&)> copy;
};

struct ClassInfo;

struct OperationInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::none;
    // For ArgumentKind::component. Looked up on first use rather than at registration, so
    // that an operation may take its own class (or a class whose operations take this one)
    // without a recursive static initialisation.
    const ClassInfo& (*component_class)() = nullptr;
    const ClassInfo* component_type() const {
        return component_class ? &component_class() : nullptr;
    }
    // False when the argument does not fit the operation (nothing is called then).
    std::function<bool(Component&, const Argument&)> call;
};

struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::function<bool(const Component&)> is_instance;
    unsigned hooks = 0;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* find_field(std::string_view field) const;
    const OperationInfo* find_operation(std::string_view operation) const;
    bool is_a(const ClassInfo& other) const;
};

class Registry {
  public:
    static Registry& global();
    const ClassInfo* find(std::string_view name) const;
    ClassInfo& add(std::unique_ptr<ClassInfo> info);
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

  private:
    std::vector<std::unique_ptr<ClassInfo>> classes_;
};

// Calls an operation by name; false (and a log line by the caller) when unknown or when the
// argument does not fit.
bool call_operation(Component& target, std::string_view operation, const Argument& argument);

}  // namespace engine
