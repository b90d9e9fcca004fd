#pragma once
// A goods slot of the cart: a good placed above it drops in, with a puff and a plop.
#include "engine/core/component.h"

class scr_item_fall : public engine::Component {
    ENGINE_CLASS(scr_item_fall)

  public:
    bool playing = false;
    static float c_speed;

    void update() override;
};
