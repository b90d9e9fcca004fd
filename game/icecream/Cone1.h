#pragma once
// A cone that the glove knocks away: a press on the glove sets "Cone_move" for that frame and
// removes the cone a moment later.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/physics/collider_2d.h"

class Cone1 : public engine::Component {
    ENGINE_CLASS(Cone1)

  public:
    float lifetime = 3;

    void start() override;
    void update() override;

  private:
    engine::Collider2D* glove_collider() const;

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Collider2D> glove_;
    int cone_move_ = -1;
    bool leaving_ = false;
    engine::Routine destroy_later();
};
