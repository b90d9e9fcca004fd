#pragma once
// A button: a press and a release over the same button is a click, which calls the scene's
// bindings (on_click, in order) and then the listeners added at run time. The button's look
// is the Image on its object, tinted by disabled_color while it is not interactable.
#include <functional>
#include <vector>

#include "engine/core/binding.h"
#include "engine/core/component.h"

namespace engine {

class Button : public Component {
    ENGINE_CLASS(Button)
  public:
    bool interactable = true;
    std::vector<OperationBinding> on_click;           // set in the scene
    Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};  // multiplies the image colour

    using ListenerId = int;
    ListenerId add_listener(std::function<void()> listener);
    void remove_listener(ListenerId id);
    // Removes the run-time listeners only; the scene's bindings stay.
    void remove_all_listeners();
    std::size_t listener_count() const { return listeners_.size(); }

    // What a click does (the Ui service calls it); does nothing while not interactable.
    void click();
    // The tint the image gets now.
    Color tint() const;

  private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    ListenerId next_id_ = 1;
};

}  // namespace engine
