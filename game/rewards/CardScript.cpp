/*
 * Plays the steps of the reward card's animation as four separate handlers that share no state, so
 * their order comes entirely from the caller. Scene objects come through references, sounds and
 * effects through a lookup by object name; an unset reference skips its own step while the sound
 * call still runs.
 */
#include "game/rewards/CardScript.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/behaviour_lookup.h"
#include "game/rewards/reward_pictures.h"

ENGINE_REGISTER(CardScript)

void CardScript::describe(engine::ClassBuilder<CardScript>& c) {
    c.field("CardEnvlop", &CardScript::CardEnvlop);
    c.field("Mask", &CardScript::Mask);
    c.field("CardPanel", &CardScript::CardPanel);
    c.field("InsertCard", &CardScript::InsertCard);
    c.operation("CardTrans", &CardScript::CardTrans);
    c.operation("Panel_Stop", &CardScript::Panel_Stop);
    c.operation("Particle", &CardScript::Particle);
    c.operation("Card_Insert", &CardScript::Card_Insert);
}

void CardScript::CardTrans() {
    game::play_sound_of(world(), "Drag");
    if (engine::Object* envelope = CardEnvlop.get()) envelope->set_active(false);
    if (engine::Object* mask = Mask.get()) mask->set_active(false);
}

void CardScript::Panel_Stop() {
    game::play_sound_of(world(), "Drag");
    // Alpha 0 makes the panel see-through but leaves it active, unlike the envelope and mask,
    // which are switched off.
    if (engine::Object* panel = CardPanel.get()) rewards::tint_panel(*panel, 0);
}

void CardScript::Particle() {
    rewards::play_effect_of(world(), "Particle System");
    game::play_sound_of(world(), "Fairy");
}

void CardScript::Card_Insert() {
    if (engine::Object* card = InsertCard.get()) card->set_active(true);
    rewards::play_effect_of(world(), "ParticleInsert_Card");
    game::play_sound_of(world(), "Fairy2");
}
