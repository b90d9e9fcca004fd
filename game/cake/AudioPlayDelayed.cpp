/*
 * Plays one source after the delay its caller gives.
 */
#include "game/cake/AudioPlayDelayed.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(AudioPlayDelayed)

void AudioPlayDelayed::describe(engine::ClassBuilder<AudioPlayDelayed>& c) {
    c.field("audioSource", &AudioPlayDelayed::audioSource);
    c.field("audioClip", &AudioPlayDelayed::audioClip);
    c.operation("PlayAudioDelayed", &AudioPlayDelayed::PlayAudioDelayed);
}

void AudioPlayDelayed::PlayAudioDelayed(float x) {
    if (!audioSource) return;
    // A clip set here replaces the source's own and stays there; with none set, the source plays
    // what it already holds.
    if (audioClip) audioSource->clip = audioClip;
    audioSource->play_delayed(x);
}
