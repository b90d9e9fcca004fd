/*
 * Stocks the counter's cart at the start from the trip's goods, one per empty sprite slot, and
 * seeds the running total from the scene's "cash" text. finish_counter then hands the scene over
 * to the payment step and sets moveOut, which update turns into a steady drive along x. The number
 * of goods shown links the two: at zero, start calls finish_counter at once, and the total is not
 * spoken.
 */
#include "game/checkout/scr_toCart.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/text.h"
#include "game/checkout/TotalVoice.h"
#include "game/checkout/scr_itemMove.h"
#include "game/floor/floor_walk.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(scr_toCart)

void scr_toCart::describe(engine::ClassBuilder<scr_toCart>& c) {
    c.field("moveOut", &scr_toCart::moveOut);
    c.operation("fn_startMove", &scr_toCart::fn_startMove);
}

scr_toCart* scr_toCart::find(engine::World& world) {
    engine::Object* cart = world.find("Cart");
    return cart ? cart->get_component<scr_toCart>() : nullptr;
}

void scr_toCart::show_chosen_cart() {
    // The counter has both carts' bodies; the child sees the one pushed round the store.
    const bool basket = world().settings().get_string("cart_name") == floor_walk::basket_name;
    // Exactly one of the two bodies is meant to show: any cart_name other than the basket's gives
    // the trolley. A body the scene lacks is skipped.
    if (engine::Object* o = object().find_child("trolley")) o->set_active(!basket);
    if (engine::Object* o = object().find_child("basket")) o->set_active(basket);
}

void scr_toCart::start() {
    moveOut = false;
    show_chosen_cart();
    items.clear();
    for (engine::SpriteRenderer* r : object().get_components_in_children<engine::SpriteRenderer>())
        items.emplace_back(r);

    engine::World& w = world();
    cart_item.clear();
    // Outside a trip there is no controller, so the list stays empty and the counter finishes at
    // the end of start.
    if (scr_level_ctrl* trip = scr_level_ctrl::find(w)) cart_item = trip->cart_item;

    shown_ = 0;
    for (const CartItem& good : cart_item) {
        engine::SpriteRenderer* slot = nullptr;
        // A slot is a renderer with no sprite yet. Filling it takes it out of the search, so the
        // next good gets the next empty one, and renderers that already carry a picture are passed
        // over.
        for (const auto& r : items)
            if (r && !r->sprite) {
                slot = r.get();
                break;
            }
        // More goods than slots: the rest are neither shown nor charged.
        if (!slot) break;
        slot->sprite = good.img;
        engine::Object& o = slot->object();
        // A good of size 0.5 is shown at 0.5 * 0.8 = 0.4 on both x and y.
        o.transform.scale = {good.size * shown_scale, good.size * shown_scale, 1};
        auto* box = o.add_component<engine::BoxCollider2D>();
        box->set_is_trigger(true);
        if (auto* source = o.get_component<engine::AudioSource>()) source->clip = good.aud;
        ++shown_;
    }

    total_ = 0;
    // fn_findbtn belongs to the goods, so one of them is borrowed to reach the "cash" text. If no
    // good or no such text is found, the total starts from 0.
    if (scr_itemMove* any = object().get_component_in_children<scr_itemMove>()) {
        if (engine::Text* cash = any->fn_findbtn("cash")) {
            std::optional<int> start_amount = scr_itemMove::amount_in(cash->text);
            if (start_amount)
                total_ = *start_amount;
            else
                w.log().write("checkout: the starting total \"" + cash->text +
                              "\" is not an amount; counting from 0");
        }
    }

    // Nothing to scan: no tap could ever end the counter, so the payment comes at once, and
    // the counter's own instruction to tap the goods would tell the child something wrong.
    if (shown_ == 0) {
        if (engine::Object* o = w.find("voice_scan"))
            if (auto* say = o->get_component<engine::AudioSource>()) say->stop();
        finish_counter();
    }
}

void scr_toCart::fn_startMove() {
    moveOut = true;
}

void scr_toCart::finish_counter() {
    if (finished_) return;
    // Set before the hand-over steps, so a repeated call cannot play the sounds or speak the total
    // again.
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
    if (shown_ > 0)
        if (engine::Object* voice = w.find("aud_total"))
            if (auto* say = voice->get_component<TotalVoice>()) say->Speak(total_);
}

void scr_toCart::update() {
    if (!moveOut) return;
    // The speed comes to 0.01 * 500 = 5 units a second, so a frame of 0.02 s moves the cart 0.1
    // units. moveOut stays set, so the drive goes on every frame.
    object().transform.position.x -= drive_speed * world().clock().delta_time();
}
