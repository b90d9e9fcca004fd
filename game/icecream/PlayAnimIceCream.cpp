/*
 * Plays the state named by `whichToPlay` once, in start; an unset `anime` makes it do nothing.
 */
#include "game/icecream/PlayAnimIceCream.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(PlayAnimIceCream)

void PlayAnimIceCream::describe(engine::ClassBuilder<PlayAnimIceCream>& c) {
    c.field("anime", &PlayAnimIceCream::anime);
    c.field("whichToPlay", &PlayAnimIceCream::whichToPlay);
}

void PlayAnimIceCream::start() {
    if (anime) anime->play(whichToPlay);
}
