/*
 * Plays a list of clips in order, one per PlayAudio() call, with `i` as the next index.
 * SetThisStuffActive() is independent of the sound: it shows `gogogo` and hides everything in
 * `nogo`.
 */
#include "game/common/StarFXSound.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(StarFXSound)

void StarFXSound::describe(engine::ClassBuilder<StarFXSound>& c) {
    c.field("audioClip", &StarFXSound::audioClip);
    c.field("gogogo", &StarFXSound::gogogo);
    c.field("nogo", &StarFXSound::nogo);
    c.operation("SetThisStuffActive", &StarFXSound::SetThisStuffActive);
    c.operation("PlayAudio", &StarFXSound::PlayAudio);
}

void StarFXSound::start() {
    i = 0;
    audioPlay = object().get_component<engine::AudioSource>();
}

void StarFXSound::SetThisStuffActive() {
    if (gogogo) gogogo->set_active(true);
    for (engine::Ref<engine::Object>& o : nogo)
        if (o) o->set_active(false);
}

void StarFXSound::PlayAudio() {
    // With three clips, calls play 0, 1 and 2; a fourth finds i at 3, logs and leaves it there.
    if (i < 0 || i >= static_cast<int>(audioClip.size())) {
        world().log().write("common: StarFXSound: no clip " + std::to_string(i) + " on \"" +
                            object().name() + "\"");
        return;
    }
    const engine::AudioClip* clip = audioClip[static_cast<std::size_t>(i)];
    // Advances before the source check, so a call without an audio source still uses up its clip.
    ++i;
    if (!audioPlay) return;
    audioPlay->clip = clip;
    audioPlay->play();
}
