/*
 * Switches on the cart-choice hints and plays two voices, through operations that scenes can call.
 * Each reference is checked separately, so an unset one skips only its own step.
 */
#include "game/floor/BasketAnimation.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/behaviour_lookup.h"

ENGINE_REGISTER(BasketAnimation)

void BasketAnimation::describe(engine::ClassBuilder<BasketAnimation>& c) {
    c.field("Basket_G1", &BasketAnimation::Basket_G1);
    c.field("Basket_G2", &BasketAnimation::Basket_G2);
    c.field("Help", &BasketAnimation::Help);
    c.field("Bskt_G1", &BasketAnimation::Bskt_G1);
    c.field("Bskt_G2", &BasketAnimation::Bskt_G2);
    c.operation("Basket_Animation", &BasketAnimation::Basket_Animation);
    c.operation("Adio_Help", &BasketAnimation::Adio_Help);
    c.operation("fn_mng", &BasketAnimation::fn_mng);
}

void BasketAnimation::Basket_Animation() {
    if (engine::Object* o = Basket_G1.get()) o->set_active(true);
    if (engine::Object* o = Basket_G2.get()) o->set_active(true);
    if (engine::Animator* a = Bskt_G1.get()) a->set_enabled(true);
    if (engine::Animator* a = Bskt_G2.get()) a->set_enabled(true);
}

void BasketAnimation::Adio_Help() {
    if (engine::AudioSource* s = Help.get()) s->play();
}

void BasketAnimation::fn_mng() {
    // Unlike Help, this sound is no field: it is looked up by the name "aud_mng", so the scene's
    // object must keep that name.
    game::play_sound_of(world(), "aud_mng");
}
