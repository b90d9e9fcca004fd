#pragma once
// A ready flag the print animation raises; nothing in the machine waits on it.
#include "engine/core/component.h"

class SomeControllerScript : public engine::Component {
    ENGINE_CLASS(SomeControllerScript)

  public:
    static bool readyToPress;

    void setReadyPress(bool t) { readyToPress = t; }
    bool retReadyPress() const { return readyToPress; }
};
