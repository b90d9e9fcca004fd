/*
 * Turns the events of the pack-filling animation into changes on screen. Filling_Candy starts a
 * routine that swaps the pouring for the filled pack after three seconds, while the other handlers
 * act at once. The effect is an animator flag that stays up from Effect_Start until Effect_Stop. A
 * reference left unset is skipped.
 */
#include "game/candy/Candy_.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/behaviour_lookup.h"

ENGINE_REGISTER(Candy_)

void Candy_::describe(engine::ClassBuilder<Candy_>& c) {
    c.field("Filled_Pack1", &Candy_::Filled_Pack1);
    c.field("Panel", &Candy_::Panel);
    c.field("particle1", &Candy_::particle1);
    c.field("Char", &Candy_::Char);
    // A separate field from Panel, told apart by case alone: fill_later shows Panel, Effect_Stop
    // hides this one.
    c.field("panel", &Candy_::panel);
    c.operation("Filling_Candy", &Candy_::Filling_Candy);
    c.operation("Effect_Start", &Candy_::Effect_Start);
    c.operation("Effect_Stop", &Candy_::Effect_Stop);
    c.operation("BTN_Blink", &Candy_::BTN_Blink);
}

void Candy_::Filling_Candy() {
    start_routine(fill_later(), "fill_later");
}

engine::Routine Candy_::fill_later() {
    co_await engine::wait_seconds(3);
    if (Filled_Pack1) Filled_Pack1->set_active(true);
    if (Panel) Panel->set_active(true);
    if (particle1) particle1->set_active(false);
}

void Candy_::Effect_Start() {
    if (Char) Char->set_bool("Effect_Start", true);
}

void Candy_::Effect_Stop() {
    if (Char) Char->set_bool("Effect_Start", false);
    if (panel) panel->set_active(false);
}

void Candy_::BTN_Blink() {
    game::play_sound_of(world(), "Blink_Sound");
}
