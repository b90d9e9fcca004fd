/*
 * Plays the sounds and effects of a button and of a finished round, finding most of them by object
 * name at the moment of use. The counters x and i carry state between calls of particleFx and go
 * back to 0 in start() when is_new_visit reports a new visit.
 */
#include "game/beverage/Btn_Blin_Sound.h"

#include "engine/audio/particle_system.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/behaviour_lookup.h"
#include "game/common/visit_stamp.h"

ENGINE_REGISTER(Btn_Blin_Sound)

namespace {

// A missing object or component is passed over silently.
void play_effect_of(engine::World& w, const char* name) {
    if (engine::Object* o = w.find(name))
        if (auto* fx = o->get_component<engine::ParticleSystem>()) fx->play();
}

}  // namespace

void Btn_Blin_Sound::describe(engine::ClassBuilder<Btn_Blin_Sound>& c) {
    c.field("Blr_panel", &Btn_Blin_Sound::Blr_panel);
    c.field("Obj_panelDeactive", &Btn_Blin_Sound::Obj_panelDeactive);
    c.field("Ac", &Btn_Blin_Sound::Ac);
    c.operation("btnBlink", &Btn_Blin_Sound::btnBlink);
    c.operation("StarFxCommon", &Btn_Blin_Sound::StarFxCommon);
    c.operation("particleFx", &Btn_Blin_Sound::particleFx);
    c.operation("Panel_Blr", &Btn_Blin_Sound::Panel_Blr);
}

void Btn_Blin_Sound::start() {
    // The source is looked up once here; if it isn't found, particleFx still advances its counters
    // but plays no clap.
    if (engine::Object* clap = world().find("Clapsnd"))
        AudioS = clap->get_component<engine::AudioSource>();
    if (game::is_new_visit(world(), visit_)) {
        x = 0;
        i = 0;
    }
}

void Btn_Blin_Sound::btnBlink() {
    game::play_sound_of(world(), "Butn_ClickSound");
}

void Btn_Blin_Sound::StarFxCommon() {
    if (Blr_panel) Blr_panel->set_active(true);
    game::play_sound_of(world(), "WinWin");
    play_effect_of(world(), "ParticleFX");
}

void Btn_Blin_Sound::particleFx() {
    engine::World& w = world();
    // The first call of a visit only sets the flag, without panel, particles or win sounds; later
    // calls show them all.
    if (x == 0) {
        x = 1;
    } else {
        if (Blr_panel) Blr_panel->set_active(true);
        play_effect_of(w, "Particle System");
        play_effect_of(w, "Particle System_Left");
        game::play_sound_of(w, "Confittysnd");
        game::play_sound_of(w, "WinWin");
    }
    // Each call takes the next clip. With two clips, calls one and two use 0 and 1, and call three
    // leaves clip 1 in the source and logs a line.
    if (i < static_cast<int>(Ac.size())) {
        if (AudioS) AudioS->clip = Ac[static_cast<std::size_t>(i)];
        ++i;
    } else {
        // A scene with fewer claps than parties claps again with the last one.
        w.log().write("beverage: Btn_Blin_Sound: no clap " + std::to_string(i) +
                      "; the last one plays again");
    }
    // Runs on every call, the first included.
    if (AudioS) AudioS->play_delayed(0.1f);
}

void Btn_Blin_Sound::Panel_Blr() {
    if (Blr_panel) Blr_panel->set_active(false);
    if (Obj_panelDeactive) Obj_panelDeactive->set_active(false);
}
