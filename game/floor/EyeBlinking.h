#pragma once
// Blinks a figure: the closed-eye picture shows for 0.3 s after an open spell of 3 to 6 s.
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class EyeBlinking : public engine::Component {
    ENGINE_CLASS(EyeBlinking)

  public:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    float _openTime = 3;
    engine::RoutineHandle _open;
    engine::RoutineHandle _close;
    static constexpr float closed_seconds = 0.3f;

    void start() override;
    // Draws a new open spell: whole seconds from 3 to 6.
    void GetOpenTime();

  private:
    engine::Routine open_phase();
    engine::Routine closed_phase();
};
