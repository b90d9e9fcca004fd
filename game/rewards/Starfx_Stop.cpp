/*
 * Clears the "Effects" flag on the referenced animator when called, and does nothing if Star_Fx is
 * unset.
 */
#include "game/rewards/Starfx_Stop.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(Starfx_Stop)

void Starfx_Stop::describe(engine::ClassBuilder<Starfx_Stop>& c) {
    c.field("Star_Fx", &Starfx_Stop::Star_Fx);
    c.operation("StarFx_Flse", &Starfx_Stop::StarFx_Flse);
}

void Starfx_Stop::StarFx_Flse() {
    if (engine::Animator* a = Star_Fx.get()) a->set_bool("Effects", false);
}
