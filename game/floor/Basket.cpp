/*
 * Gives scenes one operation, which loads the scene named "Level_IceCream".
 */
#include "game/floor/Basket.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(Basket)

void Basket::describe(engine::ClassBuilder<Basket>& c) {
    c.operation("Play_iceCream", &Basket::Play_iceCream);
}

void Basket::Play_iceCream() {
    world().scenes().load("Level_IceCream");
}
