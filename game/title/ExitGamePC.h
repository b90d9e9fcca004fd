#pragma once
// Quitting on a desktop: the Escape key, or a button in the grown-ups' panel. A phone's back
// key does not quit: a child reaches it.
#include "engine/core/component.h"

class ExitGamePC : public engine::Component {
    ENGINE_CLASS(ExitGamePC)

  public:
    void BTEXIT();

    void update() override;
};
