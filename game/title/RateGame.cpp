/*
 * A tap asks OutsideLinks for the store's rating link through open_after_gate, so the button holds
 * no gate logic itself.
 */
#include "game/title/RateGame.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/title/OutsideLinks.h"

ENGINE_REGISTER(RateGame)

void RateGame::describe(engine::ClassBuilder<RateGame>& c) {
    c.operation("PressedRateButton", &RateGame::PressedRateButton);
}

void RateGame::PressedRateButton() {
    world().service<OutsideLinks>().open_after_gate(OutsideLinks::store_rating);
}
