/*
 * Plays from start, with audioClip replacing the source's clip only when one is set; without a
 * source it stays silent.
 */
#include "game/common/PlaySoundOnActive.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(PlaySoundOnActive)

void PlaySoundOnActive::describe(engine::ClassBuilder<PlaySoundOnActive>& c) {
    c.field("audioClip", &PlaySoundOnActive::audioClip);
    c.field("As", &PlaySoundOnActive::As);
}

void PlaySoundOnActive::start() {
    if (!As) return;
    if (audioClip) As->clip = audioClip;
    As->play();
}
