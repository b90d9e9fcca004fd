/*
 * Flips the audio service's overall sound switch and shows its state with two marks. The state is
 * not copied here: show reads it from the service at the start and after each tap.
 */
#include "game/title/SoundToggle.h"

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(SoundToggle)

void SoundToggle::describe(engine::ClassBuilder<SoundToggle>& c) {
    c.field("onMark", &SoundToggle::onMark);
    c.field("offMark", &SoundToggle::offMark);
    c.field("onSound", &SoundToggle::onSound);
    c.operation("Toggle", &SoundToggle::Toggle);
}

void SoundToggle::start() {
    show();
}

void SoundToggle::Toggle() {
    auto& audio = world().service<engine::Audio>();
    audio.set_sound_on(!audio.sound_on());
    show();
    // Read again after the flip, so onSound plays only when the sound has just come on.
    if (audio.sound_on())
        if (engine::AudioSource* s = onSound.get()) s->play();
}

void SoundToggle::show() {
    const bool on = world().service<engine::Audio>().sound_on();
    if (engine::Object* o = onMark.get()) o->set_active(on);
    if (engine::Object* o = offMark.get()) o->set_active(!on);
}
