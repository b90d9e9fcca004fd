/*
 * Plays the audio source that belongs to each animation event, through one helper that ignores an
 * unset source. Five sources are registered as fields, while Help_audio is taken from the
 * component's own object in start, so play_sound has nothing to play before that. EffectSound also
 * moves the department list.
 */
#include "game/candy/IntroSound.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/shelf/scr_scrollMenu.h"

ENGINE_REGISTER(IntroSound)

void IntroSound::describe(engine::ClassBuilder<IntroSound>& c) {
    c.field("Falling1", &IntroSound::Falling1);
    c.field("Effect", &IntroSound::Effect);
    c.field("particle", &IntroSound::particle);
    c.field("DragSound2", &IntroSound::DragSound2);
    c.field("GreatSnd", &IntroSound::GreatSnd);
    c.operation("play_sound", &IntroSound::play_sound);
    c.operation("FallingSound", &IntroSound::FallingSound);
    c.operation("EffectSound", &IntroSound::EffectSound);
    c.operation("ParticleSound", &IntroSound::ParticleSound);
    c.operation("DragSound", &IntroSound::DragSound);
    c.operation("GreatSound", &IntroSound::GreatSound);
}

void IntroSound::start() {
    Help_audio = object().get_component<engine::AudioSource>();
}

void IntroSound::play(engine::Ref<engine::AudioSource>& source) {
    if (source) source->play();
}

// The two steps are independent: the list scrolls even when Effect is unset, and a missing Content
// object skips only the scroll.
void IntroSound::EffectSound() {
    if (engine::Object* content = world().find("Content"))
        if (auto* menu = content->get_component<scr_scrollMenu>()) menu->btn_scrollDown();
    play(Effect);
}
