/*
 * Stages the end of a finished dish. start() reads the mode from IA, plays the matching animator
 * state and puts the dish's picture and voice clip into the cart. The remaining public operations
 * are separate cues for stars, voices, party and exit, and they keep no order among themselves.
 * The compliment and the party voice share audioSourceChar, so whichever comes later replaces the
 * other's clip.
 */
#include "game/kitchen/ModeWiseAnimation.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/department/department_end.h"
#include "game/kitchen/IngredientsActivate.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(ModeWiseAnimation)

namespace {
// Names the kitchen both when goods go into the cart and when leaving for the floor, so the two
// calls cannot drift apart.
constexpr std::string_view kitchen_level = "food_cabin";
}  // namespace

void ModeWiseAnimation::describe(engine::ClassBuilder<ModeWiseAnimation>& c) {
    c.field("IA", &ModeWiseAnimation::IA);
    c.field("sp", &ModeWiseAnimation::sp);
    c.field("box1", &ModeWiseAnimation::box1);
    c.field("box2", &ModeWiseAnimation::box2);
    c.field("box3", &ModeWiseAnimation::box3);
    c.field("starfx1", &ModeWiseAnimation::starfx1);
    c.field("starfx2", &ModeWiseAnimation::starfx2);
    c.field("audioSourceChar", &ModeWiseAnimation::audioSourceChar);
    c.field("audioSourceParty", &ModeWiseAnimation::audioSourceParty);
    c.field("charComplimentVoice", &ModeWiseAnimation::charComplimentVoice);
    c.field("partyEff", &ModeWiseAnimation::partyEff);
    c.field("partyVoice", &ModeWiseAnimation::partyVoice);
    c.field("partyPop", &ModeWiseAnimation::partyPop);
    c.field("turnThisOnToGoBack", &ModeWiseAnimation::turnThisOnToGoBack);
    c.operation("PlayStarFx1", &ModeWiseAnimation::PlayStarFx1);
    c.operation("PlayStarFx2", &ModeWiseAnimation::PlayStarFx2);
    c.operation("StartExitStage", &ModeWiseAnimation::StartExitStage);
    c.operation("_PlayComplimentVoice", &ModeWiseAnimation::_PlayComplimentVoice);
    c.operation("_TurnPartyEffOn", &ModeWiseAnimation::_TurnPartyEffOn);
}

void ModeWiseAnimation::start() {
    _an = object().get_component<engine::Animator>();
    _mode = IA ? IA->_mode : 0;
    // The animator's state is named after the mode number. With _anMode still empty and _mode at
    // 2, the state played is "2".
    _anMode += std::to_string(_mode);
    if (_an) _an->play(_anMode);
    // Pizza is the starting value, so mode 3 needs no test of its own, and a missing IA, which
    // gives mode 0, also ends up with the pizza's picture and clip.
    int dish = 2;
    const engine::AudioClip* clip = box3;
    // Modes count from 1 but sp counts from 0, so the sandwich, mode 1, takes sp[0] and box1.
    if (_mode == 1) dish = 0, clip = box1;
    if (_mode == 2) dish = 1, clip = box2;
    const engine::Sprite* picture = nullptr;
    if (engine::Object* shown = sp[static_cast<std::size_t>(dish)].get())
        if (auto* r = shown->get_component<engine::SpriteRenderer>()) picture = r->sprite;
    // A missing picture is only logged. The cart call below still runs, with a null sprite, so the
    // dish is handed over either way.
    if (!picture)
        world().log().write("kitchen: ModeWiseAnimation: no picture in sp[" + std::to_string(dish) +
                            "]");
    fn_passToCart(picture, 1, clip);
}

void ModeWiseAnimation::fn_passToCart(const engine::Sprite* spr, float size,
                                      const engine::AudioClip* aud) {
    scr_level_ctrl::add_goods_to_cart(world(), spr, size, aud, kitchen_level);
}

void ModeWiseAnimation::PlayStarFx1() {
    if (starfx1) starfx1->play("StarFX");
}

void ModeWiseAnimation::PlayStarFx2() {
    if (starfx2) starfx2->play("StarFX");
}

void ModeWiseAnimation::StartExitStage() {
    start_routine(exit_stage(), "exit_stage");
}

engine::Routine ModeWiseAnimation::exit_stage() {
    // Holds the exit back for 1.8 seconds after the cue, leaving the stage on screen for that
    // time.
    co_await engine::wait_seconds(1.8f);
    // The way back every department shares: the exit loader, with the kitchen's own picture.
    department::leave_for_floor(world(), turnThisOnToGoBack.get(), kitchen_level);
}

void ModeWiseAnimation::_PlayComplimentVoice() {
    // Checked first because the draw below needs at least one clip to index.
    if (charComplimentVoice.empty()) {
        world().log().write("kitchen: ModeWiseAnimation: no charComplimentVoice clips");
        return;
    }
    // The pick is used directly as an index, so this relies on range() leaving out its upper
    // bound: three clips give 0, 1 or 2.
    const int pick = world().random().range(0, static_cast<int>(charComplimentVoice.size()));
    if (!audioSourceChar) return;
    audioSourceChar->clip = charComplimentVoice[static_cast<std::size_t>(pick)];
    audioSourceChar->play();
}

// Sets off the party sound, the character's voice and the pop object together. Each part is tested
// by itself, so one unset reference does not silence the others.
void ModeWiseAnimation::_TurnPartyEffOn() {
    if (audioSourceParty) {
        audioSourceParty->clip = partyEff;
        audioSourceParty->play();
    }
    if (audioSourceChar) {
        audioSourceChar->clip = partyVoice;
        audioSourceChar->play();
    }
    if (partyPop) partyPop->set_active(true);
}
