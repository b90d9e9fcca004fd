/*
 * Sets its one clip on the audio source and plays it at each Playfx call; without a source it
 * reports and stays silent.
 */
#include "game/market/ParameterResetHand.h"

#include "engine/core/describe.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(ParameterResetHand)

void ParameterResetHand::describe(engine::ClassBuilder<ParameterResetHand>& c) {
    c.field("Ac", &ParameterResetHand::Ac);
    c.field("As", &ParameterResetHand::As);
    c.operation("Playfx", &ParameterResetHand::Playfx);
}

void ParameterResetHand::Playfx() {
    if (!As) return market::report(*this, "ParameterResetHand", "As is not set");
    As->clip = Ac;
    As->play();
}
