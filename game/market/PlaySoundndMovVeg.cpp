/*
 * Turns a kind number into a clip and a direction for each display basket. PlayTheSound checks the
 * number, picks and plays the clip, then sets the basket flags; no position is changed here.
 */
#include "game/market/PlaySoundndMovVeg.h"

#include <string>

#include "engine/core/describe.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(PlaySoundndMovVeg)

void PlaySoundndMovVeg::describe(engine::ClassBuilder<PlaySoundndMovVeg>& c) {
    c.field("Ac", &PlaySoundndMovVeg::Ac);
    c.field("As", &PlaySoundndMovVeg::As);
    c.field("Basket", &PlaySoundndMovVeg::Basket);
    c.operation("PlayTheSound", &PlaySoundndMovVeg::PlayTheSound);
    c.operation("playIt", &PlaySoundndMovVeg::playIt);
    c.operation("moveThisUpAndOthersDown", &PlaySoundndMovVeg::moveThisUpAndOthersDown);
}

void PlaySoundndMovVeg::PlayTheSound(int gameObject) {
    // Kinds count from 1 and the lists from 0: kind 3 takes Ac[2] and raises Basket[2]. A refused
    // kind leaves the baskets as they were.
    if (gameObject < 1 || gameObject > 8 || static_cast<std::size_t>(gameObject) > Ac.size())
        return market::report(*this, "PlaySoundndMovVeg",
                              "no sound for kind " + std::to_string(gameObject));
    if (As) As->clip = Ac[static_cast<std::size_t>(gameObject - 1)];
    playIt();
    moveThisUpAndOthersDown(gameObject - 1);
}

void PlaySoundndMovVeg::playIt() {
    if (As) As->play();
}

void PlaySoundndMovVeg::moveThisUpAndOthersDown(int obj) {
    for (int i = 0; i < static_cast<int>(Basket.size()) && i < 8; ++i)
        if (BasketMoving* b = Basket[static_cast<std::size_t>(i)].get()) {
            // The flags are written as opposites, so no basket is told to go both ways.
            b->toTop = i == obj;
            b->toBottom = i != obj;
        }
}
