/*
 * Lets content name an operation on some object and call it later. Loading has two stages: load()
 * checks the JSON and stores the names, then defers a step that finds the target and converts the
 * argument to the kind the operation declares. invoke() searches for the component again on each
 * call, with the same find_target_component() the loading used. copy() redirects the references a
 * binding holds, so that a copied group of objects can refer to its own members.
 */
#include "engine/core/binding.h"

#include <nlohmann/json.hpp>

#include "engine/core/binding_codec.h"
#include "engine/core/content_number.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

namespace {
// Returns the first component, in the object's order, that fits the class name and has the
// operation. An empty class name lets every component take part. `op` is written only on success,
// so callers set it to null beforehand.
Component* find_target_component(Object& target, std::string_view component,
                                 std::string_view operation, const OperationInfo** op) {
    for (auto& c : target.components()) {
        if (!component.empty() && c->class_info().name != component) {
            // a base class name also matches
            const ClassInfo* want = Registry::global().find(component);
            // A name the registry does not know cannot be a base class, so the component is passed
            // over.
            if (!want || !c->class_info().is_a(*want)) continue;
        }
        if (const OperationInfo* found = c->class_info().find_operation(operation)) {
            *op = found;
            return c.get();
        }
    }
    return nullptr;
}
}  // namespace

bool OperationBinding::invoke(Log& log) const {
    // The target may have been destroyed since loading; that is logged and reported as false, not
    // treated as fatal.
    Object* o = target.get();
    if (!o) {
        log.write("binding: the target of \"" + operation + "\" is gone");
        return false;
    }
    const OperationInfo* op = nullptr;
    Component* c = find_target_component(*o, component, operation, &op);
    if (!c) {
        log.write("binding: \"" + o->name() + "\" has no operation \"" + operation + "\"");
        return false;
    }
    // Passes the argument as stored; the deferred step of load() has already given it the type
    // that the operation expects.
    op->call(*c, argument);
    return true;
}

bool FieldCodec<OperationBinding>::load(OperationBinding& v, const nlohmann::json& j,
                                        LoadContext& ctx, std::string& error) {
    if (!j.is_object() || !j.contains("target") || !j["target"].is_string() ||
        !j.contains("operation") || !j["operation"].is_string())
        return error = "expected {\"target\": path, \"operation\": name}", false;
    // Unknown keys are refused, so a misspelt "argument" is reported instead of being silently
    // ignored. The comma form sets the message and returns false in one statement.
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "component" && key != "operation" && key != "argument")
            return error = "unknown key \"" + key + "\" in a binding", false;
    v.operation = j["operation"].get<std::string>();
    v.component = j.contains("component") && j["component"].is_string()
                      ? j["component"].get<std::string>()
                      : "";
    std::string path = j["target"].get<std::string>();
    // Copied, because the JSON may be gone by the time the deferred step runs. An absent argument
    // becomes null, which the object and component kinds accept and the number, boolean and text
    // kinds refuse.
    nlohmann::json argument = j.contains("argument") ? j["argument"] : nlohmann::json();
    // The deferred step writes through this pointer, so the binding must stay at its address until
    // that step has run; the context is held by reference and must last as long.
    OperationBinding* slot = &v;
    // The argument's type is known only once the target exists.
    ctx.defer([slot, path, argument, &ctx](std::string& err) {
        Object* o = ctx.resolve(path);
        if (!o) return err = "no object at \"" + path + "\"", false;
        slot->target = o;
        const OperationInfo* op = nullptr;
        // Checked now so that a wrong name fails the load with its path, rather than showing up at
        // the first call.
        if (!find_target_component(*o, slot->component, slot->operation, &op))
            return err = "\"" + path + "\" has no operation \"" + slot->operation + "\"", false;
        switch (op->argument) {
            case ArgumentKind::none:
                slot->argument = std::monostate{};
                return true;
            case ArgumentKind::integer: {
                int whole = 0;
                // Tests how the number is written: 3 passes, 3.0 does not.
                if (!argument.is_number_integer())
                    return err = "expected an integer argument", false;
                if (!read_content_integer(argument, whole, err)) return false;
                slot->argument = whole;
                return true;
            }
            case ArgumentKind::real: {
                float number = 0;
                // Accepts whole numbers too, so both 3 and 3.5 will do.
                if (!argument.is_number()) return err = "expected a number argument", false;
                if (!read_content_number(argument, number, err)) return false;
                slot->argument = number;
                return true;
            }
            case ArgumentKind::boolean:
                if (!argument.is_boolean())
                    return err = "expected true or false as argument", false;
                slot->argument = argument.get<bool>();
                return true;
            case ArgumentKind::text:
                if (!argument.is_string()) return err = "expected a string argument", false;
                slot->argument = argument.get<std::string>();
                return true;
            case ArgumentKind::object:
            case ArgumentKind::component: {
                // Null means "no object" and is stored as an empty argument.
                if (argument.is_null()) return slot->argument = std::monostate{}, true;
                if (!argument.is_string()) return err = "expected an object path argument", false;
                Object* a = ctx.resolve(argument.get<std::string>());
                if (!a) return err = "no object at \"" + argument.get<std::string>() + "\"", false;
                // An operation that takes an object gets the one at the path; for a component the
                // search goes on among that object's components.
                if (op->argument == ArgumentKind::object)
                    return slot->argument = Ref<Object>(a), true;
                // The first component of the wanted class or one derived from it is taken. If the
                // operation declares no component type, nothing matches and the load fails.
                for (auto& c : a->components())
                    if (op->component_type() && c->class_info().is_a(*op->component_type()))
                        return slot->argument = Ref<Component>(c.get()), true;
                return err = "no " +
                             (op->component_type() ? op->component_type()->name
                                                   : std::string("component")) +
                             " on \"" + argument.get<std::string>() + "\"",
                       false;
            }
        }
        // Each case above returns by itself, so this is reached only for a kind not listed there.
        return true;
    });
    return true;
}

void FieldCodec<OperationBinding>::copy(OperationBinding& d, const OperationBinding& s,
                                        const CopyContext& ctx) {
    // The plain copy comes first and still refers to the source's objects; the lines below then
    // replace the target and any object or component held as argument.
    d = s;
    d.target = ctx.remap(s.target.get());
    // The argument holds one type at a time, so at most one of these two branches runs; numbers,
    // texts and empty arguments stay as copied.
    if (auto* o = std::get_if<Ref<Object>>(&s.argument))
        d.argument = Ref<Object>(ctx.remap(o->get()));
    if (auto* c = std::get_if<Ref<Component>>(&s.argument))
        d.argument = Ref<Component>(ctx.remap(c->get()));
}

}  // namespace engine
