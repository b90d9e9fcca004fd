/*
 * Switches a button's look through one animator bool and plays a random clip from its list. Both
 * public setters and start() go through set_selected(), which does nothing if the object has no
 * animator.
 */
#include "game/market/ScaleChange.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(ScaleChange)

void ScaleChange::describe(engine::ClassBuilder<ScaleChange>& c) {
    c.field("audioClip", &ScaleChange::audioClip);
    c.field("audioSource", &ScaleChange::audioSource);
    c.operation("SetScaleSelectionFalse", &ScaleChange::SetScaleSelectionFalse);
    c.operation("SetScaleSelectionTrue", &ScaleChange::SetScaleSelectionTrue);
    c.operation("PlayAudio", &ScaleChange::PlayAudio);
}

void ScaleChange::start() {
    selfAnime = object().get_component<engine::Animator>();
    // Buttons begin switched off; a switch-on made before this start is overwritten here.
    set_selected(true);
}

void ScaleChange::set_selected(bool value) {
    // A button switched before its own start (the machine places it in the same frame)
    // takes its animator then.
    if (!selfAnime) selfAnime = object().get_component<engine::Animator>();
    if (engine::Animator* anim = selfAnime.get()) anim->set_bool("Selected", value);
}

void ScaleChange::SetScaleSelectionFalse() {
    set_selected(false);
}

void ScaleChange::SetScaleSelectionTrue() {
    set_selected(true);
    world().log().debug("Ok Test");
}

void ScaleChange::PlayAudio() {
    if (!audioSource) return;
    // The upper bound is exclusive, so three clips give index 0, 1 or 2. With an empty list the
    // source plays whatever clip it already holds.
    if (!audioClip.empty())
        audioSource->clip = audioClip[static_cast<std::size_t>(
            world().random().range(0, static_cast<int>(audioClip.size())))];
    audioSource->play();
}
