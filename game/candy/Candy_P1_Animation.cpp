/*
 * Switches objects, sets animator flags and starts sounds as a pack is closed. The handlers keep
 * no state of their own beyond the references, so their order comes from the caller: a start
 * handler raises a flag and the matching stop handler lowers it. ScenExitCandy____ is the step
 * that reaches past the visuals, calling the shop's counter through scw2.
 */
#include "game/candy/Candy_P1_Animation.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/particle_system.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/behaviour_lookup.h"

ENGINE_REGISTER(Candy_P1_Animation)

void Candy_P1_Animation::describe(engine::ClassBuilder<Candy_P1_Animation>& c) {
    c.field("Char", &Candy_P1_Animation::Char);
    c.field("panel", &Candy_P1_Animation::panel);
    c.field("panel2", &Candy_P1_Animation::panel2);
    c.field("Check_Mark1", &Candy_P1_Animation::Check_Mark1);
    c.field("Selected_Item", &Candy_P1_Animation::Selected_Item);
    c.field("Selected_Mark3", &Candy_P1_Animation::Selected_Mark3);
    c.field("Selected_Mark4", &Candy_P1_Animation::Selected_Mark4);
    c.field("Check_Mark1_Effect", &Candy_P1_Animation::Check_Mark1_Effect);
    c.field("scw2", &Candy_P1_Animation::scw2);
    c.operation("Effect_Start", &Candy_P1_Animation::Effect_Start);
    c.operation("Effect_Stop", &Candy_P1_Animation::Effect_Stop);
    c.operation("CheckMark1", &Candy_P1_Animation::CheckMark1);
    c.operation("CheckMark1_Effect", &Candy_P1_Animation::CheckMark1_Effect);
    c.operation("CheckMark1_FXstop", &Candy_P1_Animation::CheckMark1_FXstop);
    c.operation("popupItem", &Candy_P1_Animation::popupItem);
    c.operation("Selectiondisable", &Candy_P1_Animation::Selectiondisable);
    c.operation("ScenExitCandy____", &Candy_P1_Animation::ScenExitCandy____);
    c.operation("partyFX", &Candy_P1_Animation::partyFX);
}

namespace {

// Takes the reference itself, so a field left empty in the scene turns the call into nothing
// instead of a null access.
void set_active(engine::Ref<engine::Object>& o, bool active) {
    if (o) o->set_active(active);
}

// The source is looked up by object name at call time. A missing object, or one without an audio
// source, stays silent and leaves no line in the log.
void play_delayed_sound_of(engine::World& w, const char* name, float seconds) {
    if (engine::Object* o = w.find(name))
        if (auto* source = o->get_component<engine::AudioSource>()) source->play_delayed(seconds);
}

}  // namespace

void Candy_P1_Animation::Effect_Start() {
    if (Char) Char->set_bool("Effect_Start", true);
}

// Ends what Effect_Start began and also hides both panels, which Effect_Start does not show again.
void Candy_P1_Animation::Effect_Stop() {
    if (Char) Char->set_bool("Effect_Start", false);
    set_active(panel, false);
    set_active(panel2, false);
}

void Candy_P1_Animation::CheckMark1() {
    set_active(Check_Mark1, true);
}

void Candy_P1_Animation::CheckMark1_Effect() {
    if (Check_Mark1_Effect) Check_Mark1_Effect->set_bool("Effect1", true);
}

// Effect1 stays true until this call lowers it; CheckMark1_Effect does not do so itself.
void Candy_P1_Animation::CheckMark1_FXstop() {
    if (Check_Mark1_Effect) Check_Mark1_Effect->set_bool("Effect1", false);
}

void Candy_P1_Animation::popupItem() {
    set_active(Selected_Item, true);
}

void Candy_P1_Animation::Selectiondisable() {
    set_active(Selected_Mark3, false);
    set_active(Selected_Mark4, false);
}

// Each call reports once, so the closing animation has to fire it a single time per pack. A
// missing counter is logged rather than skipped in silence, because the pack then goes uncounted.
void Candy_P1_Animation::ScenExitCandy____() {
    if (scw2)
        scw2->Increase();
    else
        world().log().write("candy: Candy_P1_Animation: no counter to report the pack to");
}

void Candy_P1_Animation::partyFX() {
    engine::World& w = world();
    if (engine::Object* o = w.find("Particle System_2"))
        if (auto* fx = o->get_component<engine::ParticleSystem>()) fx->play();
    game::play_sound_of(w, "Confittysnd");
    // Both delays run from the same moment: Confittysnd is asked for at once, Clapsnd follows
    // after 0.5 s and WinWin after 1.5 s, one second behind the claps.
    play_delayed_sound_of(w, "Clapsnd", 0.5f);
    play_delayed_sound_of(w, "WinWin", 1.5f);
}
