#pragma once
// Quitting on a desktop: a button in the grown-ups' panel (behind the parental gate), or the
// Escape key, which shows the scene's gate first and quits once it is answered: a child
// reaches a keyboard too. A phone's back key does nothing here.
#include "engine/core/component.h"

class ExitGamePC : public engine::Component {
    ENGINE_CLASS(ExitGamePC)

  public:
    void BTEXIT();

    void update() override;
};
