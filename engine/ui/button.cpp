/*
 * Runs a click as two passes, scene bindings and then run-time listeners, over copies taken before
 * the first call, so a handler may edit the live lists. Listener ids come from a counter that
 * never restarts, not even when the list is cleared, so an old id can't remove a later listener.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/core/binding_codec.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"

namespace engine {

ENGINE_REGISTER(Button)
void Button::describe(ClassBuilder<Button>& c) {
    c.field("interactable", &Button::interactable);
    c.field("on_click", &Button::on_click);
    c.field("disabled_color", &Button::disabled_color);
    c.operation("click", &Button::click);
}

Button::ListenerId Button::add_listener(std::function<void()> listener) {
    ListenerId id = next_id_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void Button::remove_listener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Button::remove_all_listeners() {
    listeners_.clear();
}

void Button::click() {
    if (!interactable || !is_active_and_enabled()) return;
    Ref<Button> self = this;
    // Copies: a call may load a scene, change the bindings or remove listeners.
    std::vector<OperationBinding> bindings = on_click;
    std::vector<Listener> listeners = listeners_;
    Log& log = world().log();
    for (const auto& b : bindings) b.invoke(log);
    for (const auto& l : listeners) {
        // Stops once an earlier call has destroyed this button. A listener removed during the
        // click still runs this once, from the copy.
        if (!self.get()) return;
        if (l.call) l.call();
    }
}

Color Button::tint() const {
    return interactable ? Color{} : disabled_color;
}

}  // namespace engine
