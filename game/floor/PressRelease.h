#pragma once
// Calls one set of operations when a finger (or the mouse) goes down on this interface
// element and another when it lets go, for buttons that act while held (the menu list's
// scroll tabs).
#include <vector>

#include "engine/core/binding.h"
#include "engine/core/component.h"

class PressRelease : public engine::Component {
    ENGINE_CLASS(PressRelease)

  public:
    std::vector<engine::OperationBinding> on_press;
    std::vector<engine::OperationBinding> on_release;

    void update() override;
    void on_disable() override;
    bool held() const { return held_; }

  private:
    void release();
    bool held_ = false;
};
