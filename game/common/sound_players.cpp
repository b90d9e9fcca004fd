/*
 * Puts a clip on a linked audio source and starts it, on a named operation or once at start;
 * without a source, nothing happens.
 */
#include "game/common/sound_players.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(PlaySound)

void PlaySound::describe(engine::ClassBuilder<PlaySound>& c) {
    c.field("As", &PlaySound::As);
    c.field("Ac", &PlaySound::Ac);
    c.field("Ac2", &PlaySound::Ac2);
    c.field("Ac3", &PlaySound::Ac3);
    c.operation("PlayVoice", &PlaySound::PlayVoice);
    c.operation("PlayVoice2", &PlaySound::PlayVoice2);
    c.operation("PlayVoice3", &PlaySound::PlayVoice3);
}

void PlaySound::play(const engine::AudioClip* clip) {
    if (!As) return;
    // An unset clip is handed over as null too, replacing what the source held, whereas
    // PlaySoundOnActive leaves the source's clip alone.
    As->clip = clip;
    As->play();
}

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
