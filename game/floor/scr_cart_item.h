#pragma once
// Shows the goods of the trip in the cart: goods seen before rest in their slots, goods
// added since the last visit wait above their slots and fall in.
#include <vector>

#include "engine/core/component.h"
#include "game/trip/trip_records.h"

class scr_cart_item : public engine::Component {
    ENGINE_CLASS(scr_cart_item)

  public:
    std::vector<CartItem>* cart_item = nullptr;

    void start() override;
};
