/*
 * Each slot runs its own copy of this code, from the tap in fn_addItem to fn_checkIfFinish. The
 * slot's animator has two jobs: enabling it starts the scan, and its being enabled later tells
 * every other slot that this good was tapped. The running total is kept by scr_toCart and the
 * texts only show it, unless there is no cart. Most scene objects are looked up by name, and a
 * step whose object is absent is skipped.
 */
#include "game/checkout/scr_itemMove.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/checkout/cash_text.h"
#include "game/checkout/scr_toCart.h"

ENGINE_REGISTER(scr_itemMove)

void scr_itemMove::describe(engine::ClassBuilder<scr_itemMove>& c) {
    c.operation("fn_addItem", &scr_itemMove::fn_addItem);
    c.operation("fn_disablePRC", &scr_itemMove::fn_disablePRC);
    c.operation("fn_togleLit", &scr_itemMove::fn_togleLit);
    c.operation("fn_cash", &scr_itemMove::fn_cash);
    c.operation("fn_checkIfFinish", &scr_itemMove::fn_checkIfFinish);
    c.operation("fn_countItem", &scr_itemMove::fn_countItem);
}

// The order of the tests matters: 12 divides by both 4 and 3 and costs 5, 6 costs 10, 7 costs 15,
// and 2 falls through to 20.
int scr_itemMove::price_of(int n) {
    if (n % 4 == 0) return 5;
    if (n % 3 == 0) return 10;
    if (n % 2 != 0) return 15;
    return 20;
}

// "item_12_a" gives 12 and "item_7" gives 7; "item" and "item_x" give nothing.
std::optional<int> scr_itemMove::slot_number(std::string_view name) {
    std::size_t cut = name.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    std::string_view rest = name.substr(cut + 1);
    return cash_text::whole_number(rest.substr(0, rest.find('_')));
}

void scr_itemMove::start() {
    engine::World& w = world();
    // Holds every renderer under the cart, with or without a picture. scr_toCart::start fills in
    // the sprites, so they are tested when the list is used, not here.
    items.clear();
    if (engine::Object* cart = w.find("Cart"))
        for (engine::SpriteRenderer* r : cart->get_components_in_children<engine::SpriteRenderer>())
            items.emplace_back(r);
    if (engine::Object* light = w.find("Light"))
        lit = light->get_component<engine::SpriteRenderer>();
    anim = object().get_component<engine::Animator>();
    if (engine::Object* beep = w.find("aud_sensor"))
        aud_sensor = beep->get_component<engine::AudioSource>();
    aud = object().get_component<engine::AudioSource>();
    txt_cash = fn_findbtn("cash");
    if (engine::Camera* camera = engine::Camera::main(w))
        prc = camera->object().get_component<engine::PhysicsRaycaster2D>();
}

// Returns the first text on an object of that name, or null. scr_toCart::start takes its starting
// amount from "cash" in the same way.
engine::Text* scr_itemMove::fn_findbtn(std::string_view txt_name) const {
    for (engine::Text* t : world().find_components<engine::Text>())
        if (t->object().name() == txt_name) return t;
    return nullptr;
}

bool scr_itemMove::holds_good() const {
    auto* own = object().get_component<engine::SpriteRenderer>();
    return own && own->sprite;
}

void scr_itemMove::fn_addItem() {
    // An empty slot has no good to scan or to charge, whatever calls it.
    if (!holds_good()) return;
    if (engine::AudioSource* sound = aud.get()) sound->play();
    // Besides starting the scan, this marks the good as tapped for fn_checkIfFinish.
    if (engine::Animator* scan = anim.get()) scan->set_enabled(true);

    engine::World& w = world();
    // With "exp" the overlay and hand are deactivated and nothing here brings them back. Without
    // it only their renderers go off, so that enum_hintBack can turn them on again.
    if (w.settings().has_key("exp")) {
        for (const char* name : {"black bg", "cartHand"})
            if (engine::Object* o = w.find(name)) o->set_active(false);
        return;
    }
    bool hidden = false;
    for (const char* name : {"black bg", "cartHand"})
        if (engine::Object* o = w.find(name))
            if (auto* r = o->get_component<engine::SpriteRenderer>()) {
                r->set_enabled(false);
                hidden = true;
            }
    if (hidden) start_routine(enum_hintBack(), "enum_hintBack");
}

// The objects are looked up afresh after the wait. If the counter has finished meanwhile,
// finish_counter has deactivated both, and turning on a renderer does not undo that.
engine::Routine scr_itemMove::enum_hintBack() {
    co_await engine::wait_seconds(hint_back_after);
    for (const char* name : {"black bg", "cartHand"})
        if (engine::Object* o = world().find(name))
            if (auto* r = o->get_component<engine::SpriteRenderer>()) r->set_enabled(true);
}

// The raycaster sits on the main camera, so this holds off taps for all slots, not just this one.
// fn_checkIfFinish turns it back on.
void scr_itemMove::fn_disablePRC() {
    if (engine::PhysicsRaycaster2D* taps = prc.get()) taps->set_enabled(false);
}

// Calls work in pairs: the first turns the light on, the second turns it off and beeps, so a blink
// gives one beep.
void scr_itemMove::fn_togleLit() {
    engine::SpriteRenderer* light = lit.get();
    if (!light) return;
    if (!light->enabled()) {
        light->set_enabled(true);
        return;
    }
    light->set_enabled(false);
    if (engine::AudioSource* beep = aud_sensor.get()) beep->play();
}

void scr_itemMove::fn_cash() {
    if (!holds_good()) return;
    engine::World& w = world();
    std::optional<int> n = slot_number(object().name());
    if (!n) {
        w.log().write("checkout: slot \"" + object().name() + "\" has no number; no price");
        return;
    }
    const int price = price_of(*n);
    scr_toCart* cart = scr_toCart::find(w);
    int total = 0;
    if (cart) {
        total = cart->add_to_total(price);
    } else if (engine::Text* cash = txt_cash.get()) {
        // Without the cart to keep count, the text is all there is.
        total = cash_text::amount_in(cash->text).value_or(0) + price;
    }
    // Keep a single character before the number, since amount_in drops just one.
    const std::string shown = "$ " + std::to_string(total);
    if (engine::Text* cash = txt_cash.get()) cash->text = shown;
    if (engine::Object* second = w.find("txt_cash"))
        if (auto* t = second->get_component<engine::Text>()) t->text = shown;
    // The good's own price, beside the scanner while it is scanned.
    if (engine::Object* tag = w.find("txt_price"))
        if (auto* t = tag->get_component<engine::Text>()) t->text = "$ " + std::to_string(price);
}

void scr_itemMove::fn_countItem() {
    // The cart's renderers include empty slots and may include its body, so only those with both a
    // picture and an animator count as goods.
    for (const auto& r : items)
        if (r && r->sprite && r->object().get_component<engine::Animator>()) ++num_items;
}

void scr_itemMove::fn_checkIfFinish() {
    // Must come before the early returns below, or taps would stay off while goods are still
    // waiting.
    if (engine::PhysicsRaycaster2D* taps = prc.get()) taps->set_enabled(true);
    fn_countItem();
    int scanned = 0;
    for (const auto& r : items) {
        if (!r || !r->sprite) continue;
        auto* scan = r->object().get_component<engine::Animator>();
        if (!scan) continue;
        // An animator that is still off means a good not yet tapped, so the counter goes on.
        if (!scan->enabled()) return;
        ++scanned;
    }
    if (scanned < num_items) return;
    if (scr_toCart* cart = scr_toCart::find(world())) cart->finish_counter();
}
