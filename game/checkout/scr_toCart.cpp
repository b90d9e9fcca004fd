/*
 * Fills the counter from the trip's list of goods and sees it through to payment. start puts one
 * good into each empty slot and reads the opening total; the slots' scr_itemMove components then
 * add their prices and call finish_counter after the last scan. With no goods, start calls it
 * itself. From then on moveOut makes update drive the cart away.
 */
#include "game/checkout/scr_toCart.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/text.h"
#include "game/checkout/TotalVoice.h"
#include "game/checkout/cash_text.h"
#include "game/floor/floor_walk.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(scr_toCart)

void scr_toCart::describe(engine::ClassBuilder<scr_toCart>& c) {
    c.field("moveOut", &scr_toCart::moveOut);
    c.field("slotSize", &scr_toCart::slotSize);
    c.field("tickSize", &scr_toCart::tickSize);
    c.operation("fn_startMove", &scr_toCart::fn_startMove);
}

scr_toCart* scr_toCart::find(engine::World& world) {
    engine::Object* cart = world.find("Cart");
    return cart ? cart->get_component<scr_toCart>() : nullptr;
}

// Any stored name other than the basket's shows the trolley, so exactly one body is meant to be
// active.
void scr_toCart::show_chosen_cart() {
    // The counter has both carts' bodies; the child sees the one pushed round the store.
    const bool basket = world().settings().get_string("cart_name") == floor_walk::basket_name;
    if (engine::Object* o = object().find_child("trolley")) o->set_active(!basket);
    if (engine::Object* o = object().find_child("basket")) o->set_active(basket);
}

namespace {
void shrink(engine::Object& o, float factor) {
    o.transform.scale.x *= factor;
    o.transform.scale.y *= factor;
}
}  // namespace

// Sizes are limited by the longer side, which keeps the proportions: with slotSize 1, a good drawn
// 2 by 1.5 is halved to 1 by 0.75. Smaller goods are left alone, and a slotSize of 0 or less turns
// the limit off.
void scr_toCart::fit_into_slot(engine::SpriteRenderer& slot) const {
    engine::Object& o = slot.object();
    if (slotSize > 0) {
        const engine::Rect drawn = slot.bounds();
        const float longer = std::max(drawn.width, drawn.height);
        if (longer > slotSize) shrink(o, slotSize / longer);
    }
    if (tickSize <= 0) return;
    engine::Object* tick = o.find_child("tick");
    auto* mark = tick ? tick->get_component<engine::SpriteRenderer>() : nullptr;
    if (!mark || !mark->sprite) return;
    // Measured at the tick's own scale, then set so its longer side is tickSize.
    const engine::Rect drawn = mark->bounds();
    const float longer = std::max(drawn.width, drawn.height);
    // Unlike the good, the tick may also grow: at a longer side of 0.2 and a tickSize of 0.4 it is
    // doubled. This follows the good's own scaling because the tick is its child and inherits that
    // scale. The test avoids dividing by zero.
    if (longer > 0) shrink(*tick, tickSize / longer);
}

void scr_toCart::start() {
    moveOut = false;
    show_chosen_cart();
    items.clear();
    for (engine::SpriteRenderer* r : object().get_components_in_children<engine::SpriteRenderer>())
        items.emplace_back(r);

    engine::World& w = world();
    cart_item.clear();
    // Without a trip the list stays empty, and the counter finishes at the end of this method.
    if (scr_level_ctrl* trip = scr_level_ctrl::find(w)) cart_item = trip->cart_item;

    shown_ = 0;
    for (const CartItem& good : cart_item) {
        engine::SpriteRenderer* slot = nullptr;
        for (const auto& r : items)
            if (r && !r->sprite) {
                slot = r.get();
                break;
            }
        // More goods than slots: the rest are neither shown nor charged.
        if (!slot) break;
        slot->sprite = good.img;
        engine::Object& o = slot->object();
        // Set before fit_into_slot, which measures the good at this scale and shrinks it from
        // there.
        o.transform.scale = {good.size * shown_scale, good.size * shown_scale, 1};
        fit_into_slot(*slot);
        // Only filled slots are given this box; empty ones are left without it.
        auto* box = o.add_component<engine::BoxCollider2D>();
        box->set_is_trigger(true);
        if (auto* source = o.get_component<engine::AudioSource>()) source->clip = good.aud;
        ++shown_;
    }

    total_ = 0;
    for (engine::Text* cash : w.find_components<engine::Text>()) {
        // Only the first text named "cash" counts; the loop stops there whether or not its amount
        // could be read.
        if (cash->object().name() != "cash") continue;
        if (std::optional<int> start_amount = cash_text::amount_in(cash->text))
            total_ = *start_amount;
        else
            w.log().write("checkout: the starting total \"" + cash->text +
                          "\" is not an amount; counting from 0");
        break;
    }

    // Nothing to scan: no tap could ever end the counter, so the payment comes at once, and
    // the counter's own instruction to tap the goods would tell the child something wrong.
    if (shown_ == 0) {
        if (engine::Object* o = w.find("voice_scan"))
            if (auto* say = o->get_component<engine::AudioSource>()) say->stop();
        finish_counter();
    }
}

// Only sets the cart rolling; the payment, the sound and the spoken total belong to
// finish_counter.
void scr_toCart::fn_startMove() {
    moveOut = true;
}

void scr_toCart::finish_counter() {
    // Reached from start or from a slot's last scan; the flag lets the closing steps and sounds
    // run once only.
    if (finished_) return;
    finished_ = true;
    engine::World& w = world();
    for (const char* name : {"black bg", "cartHand"})
        if (engine::Object* o = w.find(name)) o->set_active(false);
    if (engine::Object* next = w.find("SomethingToAn"))
        if (auto* a = next->get_component<engine::Animator>()) a->set_enabled(true);
    moveOut = true;
    // The last good's price would float over the terminal that comes in.
    if (engine::Object* tag = w.find("txt_price"))
        if (auto* t = tag->get_component<engine::Text>()) t->text.clear();
    if (auto* rolling = object().get_component<engine::AudioSource>()) rolling->play();
    // With an empty cart nothing was scanned, so no total is spoken. Otherwise total_ includes the
    // opening amount as well as the prices.
    if (shown_ > 0)
        if (engine::Object* voice = w.find("aud_total"))
            if (auto* say = voice->get_component<TotalVoice>()) say->Speak(total_);
}

void scr_toCart::update() {
    if (!moveOut) return;
    // Scaled by the frame time, so the cart moves towards lower x at the same speed at any frame
    // rate. Nothing here stops it.
    object().transform.position.x -= drive_speed * world().clock().delta_time();
}
