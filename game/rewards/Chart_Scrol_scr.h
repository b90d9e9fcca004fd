#pragma once
// The toy chart's scroll: the panel glides up or down to the height asked for, by the index
// buttons or by the gift's reveal.
#include "engine/core/component.h"

class Chart_Scrol_scr : public engine::Component {
    ENGINE_CLASS(Chart_Scrol_scr)

  public:
    static constexpr float c_speed = 1500;  // local units per second
    float y_pos = 0;

    void start() override;
    void update() override;

    void btn_Toy(float ScrollY);
};
