#pragma once
// Keeps the screen from dimming for the whole game, and lives across scene loads. Every scene
// that carries one would bring a new copy; the first copy stays and later ones go at once.
#include "engine/core/component.h"

class SceenTimerOff_er : public engine::Component {
    ENGINE_CLASS(SceenTimerOff_er)

  public:
    void awake() override;
};
