#pragma once
// At a department's end, rolls the department list down to show the other departments, and
// blocks the screen behind it if asked to.
#include "engine/core/component.h"
#include "engine/core/object.h"

class ScrollThePopUpWhenEnding : public engine::Component {
    ENGINE_CLASS(ScrollThePopUpWhenEnding)

  public:
    engine::Ref<engine::Object> PopBlocker;  // may be unset

    void ScrollThePopUp();
    void ScrollPopUpStop();
};
