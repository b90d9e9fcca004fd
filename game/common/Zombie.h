#pragma once
// A car that drives across a scene for ever: "Car Model" drives right and comes back on the
// left, any other car drives left and comes back on the right; each faces where it drives.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/rigidbody_2d.h"

class Zombie : public engine::Component {
    ENGINE_CLASS(Zombie)

  public:
    float dirX = 0;
    float moveSpeed = 3;
    engine::Ref<engine::Rigidbody2D> rb;
    bool facingRight = false;
    engine::Vec3 localScale;

    void start() override;
    void fixed_update() override;
    void update() override;
    void late_update() override;

  private:
    bool drives_right_ = false;  // the object is "Car Model"
};
