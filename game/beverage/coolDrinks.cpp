/*
 * Keeps two class-wide counts of a visit's drinks: picked_ rises when a drink is chosen, i when
 * its animation chain ends. Picked dims the unchosen siblings once enough are chosen; Great_snd
 * remembers a drink's picture and sound until the order is full, then sends them to the cart. Both
 * paths call begin_visit_if_new before counting, so values left by an earlier visit do not carry
 * over.
 */
#include "game/beverage/coolDrinks.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/common/visit_stamp.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(coolDrinks)

void coolDrinks::describe(engine::ClassBuilder<coolDrinks>& c) {
    c.field("limit", &coolDrinks::limit);
    c.field("Door", &coolDrinks::Door);
    c.field("Star_Fx", &coolDrinks::Star_Fx);
    c.field("checkMark", &coolDrinks::checkMark);
    c.field("Transition_Sound", &coolDrinks::Transition_Sound);
    c.field("Vending_Mec_Sound", &coolDrinks::Vending_Mec_Sound);
    c.field("Great_Sound", &coolDrinks::Great_Sound);
    c.field("aud_pack", &coolDrinks::aud_pack);
    c.field("scw", &coolDrinks::scw);
    c.field("LevelName", &coolDrinks::LevelName);
    c.operation("doorOpen", &coolDrinks::doorOpen);
    c.operation("doorReOpen", &coolDrinks::doorReOpen);
    c.operation("StarFx", &coolDrinks::StarFx);
    c.operation("StarFx_Stop", &coolDrinks::StarFx_Stop);
    c.operation("checkmark", &coolDrinks::checkmark);
    c.operation("Trans_Sound", &coolDrinks::Trans_Sound);
    c.operation("Vend_mec", &coolDrinks::Vend_mec);
    c.operation("Great_snd", &coolDrinks::Great_snd);
    c.operation("IncreaseBevItem", &coolDrinks::IncreaseBevItem);
    c.operation("SceneExit____", &coolDrinks::SceneExit____);
    c.operation("Picked", &coolDrinks::Picked);
}

void coolDrinks::start() {
    begin_visit_if_new(world());
}

// Static members outlive the scene's objects, so they are reset here, together, when a new visit
// is seen.
void coolDrinks::begin_visit_if_new(engine::World& w) {
    if (game::is_new_visit(w, visit_)) {
        i = 0;
        sprBevco = nullptr;
        AudSpare = nullptr;
        goods_added_ = false;
        picked_ = 0;
    }
}

void coolDrinks::set_bool(engine::Ref<engine::Animator>& a, const char* name, bool value) {
    if (a) a->set_bool(name, value);
}

void coolDrinks::checkmark() {
    if (checkMark) checkMark->set_active(true);
}

void coolDrinks::Trans_Sound() {
    if (Transition_Sound) Transition_Sound->play();
}

void coolDrinks::Vend_mec() {
    if (Vending_Mec_Sound) Vending_Mec_Sound->play();
}

// Great_snd and IncreaseBevItem share this mark, so whichever runs first uses up the drink's
// single count for the visit.
bool coolDrinks::count_this_drink() {
    begin_visit_if_new(world());  // a handler may run before this drink's start
    const std::uint64_t visit = world().scenes().visit_id();
    if (counted_in_visit_ == visit) return false;
    counted_in_visit_ = visit;
    ++i;
    return true;
}

void coolDrinks::Great_snd() {
    if (!count_this_drink()) return;
    auto* renderer = object().get_component<engine::SpriteRenderer>();
    const engine::Sprite* sprite = renderer ? renderer->sprite : nullptr;
    const engine::AudioClip* clip = aud_pack ? aud_pack->clip : nullptr;
    // With limit 2, the first drink makes i 1 and is only remembered; the second makes it 2 and
    // goes on to the cart calls.
    if (i < limit) {
        sprBevco = sprite;
        AudSpare = clip;
        return;
    }
    // Started before the goods_added_ check, so a drink past the order still gets its sound.
    start_routine(great_sequence(), "great_sequence");
    if (goods_added_) return;
    goods_added_ = true;
    fn_passToCart(sprite, 1.5f, clip);
    // With a limit of 1 there is no earlier drink to add.
    if (sprBevco) fn_passToCart(sprBevco, 1.5f, AudSpare);
}

void coolDrinks::IncreaseBevItem() {
    if (!count_this_drink()) return;
    if (i >= limit) start_routine(great_sequence(), "great_sequence");
}

void coolDrinks::SceneExit____() {
    // If this drink has been counted already, count_this_drink returns false and this call changes
    // nothing.
    Great_snd();
    if (scw)
        scw->Increase();
    else
        world().log().write("beverage: coolDrinks: no counter to report the drink to");
}

void coolDrinks::fn_passToCart(const engine::Sprite* spr, float size,
                               const engine::AudioClip* aud) {
    scr_level_ctrl::add_goods_to_cart(world(), spr, size, aud, LevelName);
}

engine::Routine coolDrinks::great_sequence() {
    // The sound starts a frame after the handler has returned; Great_Sound is tested after the
    // wait because it may have gone by then.
    co_await engine::next_frame();
    if (Great_Sound) Great_Sound->play();
}

void coolDrinks::Picked() {
    begin_visit_if_new(world());
    // A second tap on the same drink must not raise picked_ again, or one drink could fill the
    // order.
    if (chosen_) return;
    chosen_ = true;
    if (++picked_ >= limit) close_the_others();
}

void coolDrinks::close_the_others() {
    engine::Object* machine = object().parent();
    if (!machine) return;
    for (const auto& sibling : machine->children())
        if (auto* drink = sibling->get_component<coolDrinks>(); drink && !drink->chosen_)
            drink->close();
}

// Each part is optional, so a drink lacking one is still closed through the rest.
void coolDrinks::close() {
    // Greyed and still, as the machine shows what is no longer for taking.
    if (auto* collider = object().get_component<engine::Collider2D>()) collider->set_enabled(false);
    if (auto* animator = object().get_component<engine::Animator>()) animator->set_enabled(false);
    if (auto* renderer = object().get_component<engine::SpriteRenderer>())
        renderer->color = engine::Color{0.5f, 0.55f, 0.65f, 0.6f};
    if (engine::Object* glow = object().find_child("glow")) glow->set_active(false);
}
