/*
 * Runs the make-up steps as a cycle of choose, colour and finish. Choosing an area looks up its
 * face objects and stores it in chosen_, a colour button paints those objects and marks the area
 * in coloured_, and fn counts the step and brings up the next hint. The order matters: without a
 * chosen area the colour buttons paint nothing, and fn counts nothing until a colour has taken.
 * The other handlers show objects, scroll a list or play effects, and leave this state alone.
 */
#include "game/makeup/Touchup_Mode.h"

#include "engine/audio/particle_system.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/behaviour_lookup.h"
#include "game/makeup/doll_face.h"
#include "game/shelf/scr_scrollMenu.h"

ENGINE_REGISTER(Touchup_Mode)

void Touchup_Mode::describe(engine::ClassBuilder<Touchup_Mode>& c) {
    c.field("blkpanel", &Touchup_Mode::blkpanel);
    c.field("LipTrans1", &Touchup_Mode::LipTrans1);
    c.field("Hairok1", &Touchup_Mode::Hairok1);
    c.field("Hairok2", &Touchup_Mode::Hairok2);
    c.field("Hairok3", &Touchup_Mode::Hairok3);
    c.field("Tic", &Touchup_Mode::Tic);
    c.field("scw", &Touchup_Mode::scw);
    c.field("pointers", &Touchup_Mode::pointers);
    c.operation("Touch_Exp", &Touchup_Mode::Touch_Exp);
    c.operation("TouchCheek_Exp", &Touchup_Mode::TouchCheek_Exp);
    c.operation("TouchEyelash_Exp", &Touchup_Mode::TouchEyelash_Exp);
    c.operation("fn", &Touchup_Mode::fn);
    c.operation("ChangeColor", &Touchup_Mode::ChangeColor);
    c.operation("color_ChangeRight", &Touchup_Mode::color_ChangeRight);
    c.operation("ChangeColor_2", &Touchup_Mode::ChangeColor_2);
    c.operation("color_ChangeRight2right", &Touchup_Mode::color_ChangeRight2right);
    c.operation("ChangeColor_3", &Touchup_Mode::ChangeColor_3);
    c.operation("color_ChangeRight3right", &Touchup_Mode::color_ChangeRight3right);
    c.operation("ChangeColor_4", &Touchup_Mode::ChangeColor_4);
    c.operation("color_ChangeRight4right", &Touchup_Mode::color_ChangeRight4right);
    c.operation("Dflt_Color", &Touchup_Mode::Dflt_Color);
    c.operation("blkpnl_", &Touchup_Mode::blkpnl_);
    c.operation("BtnClickOne", &Touchup_Mode::BtnClickOne);
    c.operation("Hair1_ok", &Touchup_Mode::Hair1_ok);
    c.operation("Hair2_ok", &Touchup_Mode::Hair2_ok);
    c.operation("Hair3_ok", &Touchup_Mode::Hair3_ok);
    c.operation("Scroll_menu", &Touchup_Mode::Scroll_menu);
    c.operation("TicMark", &Touchup_Mode::TicMark);
    c.operation("YeaSound", &Touchup_Mode::YeaSound);
    c.operation("GreatSound", &Touchup_Mode::GreatSound);
    c.operation("partyFx", &Touchup_Mode::partyFx);
    c.operation("Touch_ExpStop", &Touchup_Mode::Touch_ExpStop);
    c.operation("Lip1_RedStop", &Touchup_Mode::Lip1_RedStop);
}

// The table holds channels from 0 to 255, scaled here to 0 to 1: button 2 on the cheeks reads row
// 1, column 1, {241, 142, 97}, which becomes about {0.95, 0.56, 0.38, 1}.
engine::Color Touchup_Mode::colour_of(int button, Area area) {
    struct Rgb {
        int r, g, b;
    };
    // Rows: buttons 1 to 4; columns: lips, cheeks, eyelashes.
    static constexpr Rgb table[4][3] = {
        {{251, 51, 51}, {251, 51, 51}, {253, 170, 249}},
        {{184, 52, 243}, {241, 142, 97}, {251, 51, 51}},
        {{253, 170, 249}, {234, 101, 106}, {241, 142, 97}},
        {{255, 0, 164}, {184, 152, 249}, {184, 152, 249}},
    };
    // Any other button would index outside the table, and Area::none would fall through to the
    // eyelash column below, so both get opaque white instead.
    if (button < 1 || button > 4 || area == Area::none) return {1, 1, 1, 1};
    const int column = area == Area::lips ? 0 : area == Area::cheeks ? 1 : 2;
    const Rgb c = table[button - 1][column];
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
}

// Reaches only the parts in doll_face::posing, so the cheeks get no "put" flag. A part that is not
// found or has no animator is skipped.
void Touchup_Mode::set_pose(bool put) {
    for (std::string_view name : doll_face::posing)
        if (engine::Object* o = world().find(name))
            if (auto* a = o->get_component<engine::Animator>()) a->set_bool("put", put);
}

// Refreshes only the chosen area's references; those of areas chosen earlier stay, which is how
// Dflt_Color can still reach the lips later on.
void Touchup_Mode::choose(Area area) {
    set_pose(true);
    // Searched among all objects: while the wrong-choice doll talks, the face is hidden, yet
    // a make-up picked then must still colour it.
    engine::World& w = world();
    switch (area) {
        case Area::lips:
            Lipredy = w.find_any(doll_face::lips);
            break;
        case Area::cheeks:
            CheekL = w.find_any(doll_face::left_cheek);
            CheekR = w.find_any(doll_face::right_cheek);
            break;
        case Area::eyelashes:
            EyelashL = w.find_any(doll_face::left_eyelash);
            EyelashR = w.find_any(doll_face::right_eyelash);
            break;
        case Area::none:
            break;
    }
    chosen_ = area;
    // Every hint is hidden, not just this area's, because the child may choose a different area
    // from the one pointed at.
    for (auto& pointer : pointers)
        if (pointer) pointer->set_active(false);
}

void Touchup_Mode::Touch_Exp() {
    choose(Area::lips);
}
void Touchup_Mode::TouchCheek_Exp() {
    choose(Area::cheeks);
}
void Touchup_Mode::TouchEyelash_Exp() {
    choose(Area::eyelashes);
}

void Touchup_Mode::fn() {
    // The Area value is the index into both arrays; they have four slots because none takes slot
    // 0, which is never marked.
    const auto area = static_cast<std::size_t>(chosen_);
    // A step counts once, and only when its area took a colour.
    if (chosen_ != Area::none && coloured_[area] && !counted_[area]) {
        // Marked even when scw is unset, so the hints still move on without a counter.
        counted_[area] = true;
        if (scw) scw->Increase();
    }
    // Runs whether or not the step counted: finishing the cheeks uncoloured ends the pose and
    // shows the first uncounted area's hint again. chosen_ is kept, so the colour buttons go on
    // working on this area.
    set_pose(false);
    point_at_next();
}

void Touchup_Mode::start() {
    // From the first frame the first make-up is pointed at. The scene's welcome already says
    // to pick one, so this pointer skips its own call and only nudges.
    engine::Object* first = next_pointer();
    if (!first) return;
    first->set_active(true);
    if (auto* a = first->get_component<engine::Animator>()) a->play("nudge");
}

engine::Object* Touchup_Mode::next_pointer() {
    // This order must match that of pointers, since one index serves both. If the cheeks are
    // finished first, lips are still uncounted at i = 0, so pointers[0] is next.
    const Area order[] = {Area::lips, Area::cheeks, Area::eyelashes};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        if (counted_[static_cast<std::size_t>(order[i])]) continue;
        // The search ends at the first uncounted area even if its hint is missing, so a later
        // area's hint never stands in for it.
        return i < pointers.size() ? pointers[i].get() : nullptr;
    }
    return nullptr;
}

void Touchup_Mode::point_at_next() {
    if (engine::Object* next = next_pointer()) next->set_active(true);
}

// A renderer on the object itself wins over one in its children. The result tells colour_side
// whether a colour really took, which decides if the step can count.
bool Touchup_Mode::paint(engine::Object* area_object, engine::Color colour) {
    if (!area_object) return false;
    auto* r = area_object->get_component<engine::SpriteRenderer>();
    if (!r) r = area_object->get_component_in_children<engine::SpriteRenderer>();
    if (r) r->material_color = colour;
    return r != nullptr;
}

void Touchup_Mode::colour_left(int button) {
    colour_side(button, CheekL.get(), EyelashL.get());
}

void Touchup_Mode::colour_right(int button) {
    colour_side(button, CheekR.get(), EyelashR.get());
}

// The caller passes its side's cheek and eyelash, and chosen_ picks between them. A reference that
// is still empty makes paint return false, so the area stays unmarked.
void Touchup_Mode::colour_side(int button, engine::Object* cheek, engine::Object* eyelash) {
    const engine::Color colour = colour_of(button, chosen_);
    bool coloured = false;
    switch (chosen_) {
        // The lips are one area: either side's buttons colour them.
        case Area::lips:
            coloured = paint(Lipredy.get(), colour);
            break;
        case Area::cheeks:
            coloured = paint(cheek, colour);
            break;
        case Area::eyelashes:
            coloured = paint(eyelash, colour);
            break;
        case Area::none:
            break;
    }
    // One side is enough: with only the left cheek painted, the cheeks already count as coloured
    // and fn accepts the step.
    if (coloured) coloured_[static_cast<std::size_t>(chosen_)] = true;
}

// Whitens the lips whichever area is chosen, and does nothing before the lips have been chosen
// once. coloured_ is not changed.
void Touchup_Mode::Dflt_Color() {
    paint(Lipredy.get(), {1, 1, 1, 1});
}

void Touchup_Mode::show(engine::Ref<engine::Object>& o) {
    if (o) o->set_active(true);
}

void Touchup_Mode::blkpnl_() {
    show(blkpanel);
}

void Touchup_Mode::BtnClickOne() {
    if (LipTrans1) LipTrans1->set_bool("Clickok", true);
}

void Touchup_Mode::Scroll_menu() {
    if (engine::Object* list = world().find("Content"))
        if (auto* menu = list->get_component<scr_scrollMenu>()) menu->btn_scrollDown();
}

void Touchup_Mode::TicMark() {
    // The sound does not depend on the "Fx" object: it is requested even if that object or its
    // animator is missing.
    game::play_sound_of(world(), "FxSound");
    if (engine::Object* fx = world().find("Fx"))
        if (auto* a = fx->get_component<engine::Animator>()) a->set_bool("Fxok", true);
    show(Tic);
}

void Touchup_Mode::YeaSound() {
    game::play_sound_of(world(), "Wow2");
}

void Touchup_Mode::GreatSound() {
    game::play_sound_of(world(), "Great");
}

void Touchup_Mode::partyFx() {
    if (engine::Object* o = world().find("PartyFx"))
        if (auto* fx = o->get_component<engine::ParticleSystem>()) fx->play();
    game::play_sound_of(world(), "PartyFxSnd");
}
