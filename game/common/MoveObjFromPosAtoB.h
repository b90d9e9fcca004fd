#pragma once
// Glides its object in a straight line to where `EndPosB` stood at the start, at a steady
// speed, and stops exactly there.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class MoveObjFromPosAtoB : public engine::Component {
    ENGINE_CLASS(MoveObjFromPosAtoB)

  public:
    float speed = 0;  // world units per second
    engine::Ref<engine::Object> StartPosA;
    engine::Ref<engine::Object> EndPosB;
    engine::Vec3 target;

    void start() override;
    void update() override;
};
