/*
 * Passes a component's requests on to its world: enabling goes to the world's internals, timed
 * sequences to its routines, keyed by this component. Delayed calls are built on the same routines
 * and carry a shared name prefix, by which they are later found or stopped. The world is reached
 * through object_, so these calls need a component that already sits on an object.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/world_internals.h"

namespace engine {

Component::~Component() = default;

World& Component::world() const {
    return object_->world();
}

void Component::set_enabled(bool enabled) {
    detail::WorldInternals::set_component_enabled(world(), *this, enabled);
}

bool Component::is_active_and_enabled() const {
    return enabled_ && !being_destroyed_ && object_->active_in_hierarchy();
}

RoutineHandle Component::start_routine(Routine routine, std::string_view name) {
    if (!object_->active_in_hierarchy() || being_destroyed_) {
        world().log().write("routine: cannot start \"" + std::string(name) +
                            "\" on inactive object \"" + object_->name() + "\" (" +
                            class_info().name + ")");
        return {};
    }
    return world().routines().start(*this, std::move(routine), name);
}

void Component::stop_routine(RoutineHandle handle) {
    world().routines().stop(handle);
}
void Component::stop_routine(std::string_view name) {
    world().routines().stop(*this, name);
}
void Component::stop_all_routines() {
    world().routines().stop_all(*this);
}

namespace {
// invoke("fn_a", 2) runs as the routine "invoke:fn_a", apart from one started under the plain name
// "fn_a".
const std::string invoke_prefix = "invoke:";

// Takes the operation as its own string because the coroutine resumes long after the caller's view
// may have ended. self stays a reference, so the routine must not outlive its component.
Routine invoke_after(Component& self, std::string operation, float delay) {
    co_await wait_seconds(delay);
    if (!call_operation(self, operation, {}))
        self.world().log().write("invoke: " + self.class_info().name + " has no operation \"" +
                                 operation + "\"");
}
}  // namespace

// On an inactive object start_routine refuses, so the call is dropped with a log line, not
// postponed.
void Component::invoke(std::string_view operation, float delay) {
    start_routine(invoke_after(*this, std::string(operation), delay),
                  invoke_prefix + std::string(operation));
}

void Component::cancel_invoke(std::string_view operation) {
    if (!operation.empty()) {
        stop_routine(invoke_prefix + std::string(operation));
        return;
    }
    // Every pending call of this component, also of names the class does not have.
    world().routines().stop_with_prefix(*this, invoke_prefix);
}

bool Component::is_invoking(std::string_view operation) const {
    return world().routines().is_running(*this, invoke_prefix + std::string(operation));
}

}  // namespace engine
