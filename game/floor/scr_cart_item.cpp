/*
 * Puts the trip's goods, in list order, into the cart's empty sprite renderers when the cart
 * starts. The inside flag in the trip's own list separates the two cases: a good shown for the
 * first time leaves its slot where the scene placed it, a later showing moves the slot to the
 * origin.
 */
#include "game/floor/scr_cart_item.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(scr_cart_item)

void scr_cart_item::describe(engine::ClassBuilder<scr_cart_item>&) {}

void scr_cart_item::start() {
    scr_level_ctrl* trip = scr_level_ctrl::find(world());
    if (!trip) return;
    cart_item = &trip->cart_item;
    for (CartItem& item : *cart_item) {
        // A slot is a renderer without a sprite, so filling one takes it out of the search for the
        // next good.
        engine::SpriteRenderer* slot = nullptr;
        for (engine::SpriteRenderer* r :
             object().get_components_in_children<engine::SpriteRenderer>())
            if (!r->sprite) {
                slot = r;
                break;
            }
        // More goods than slots: the rest ride along unseen.
        if (!slot) break;
        engine::Transform& t = slot->object().transform;
        if (item.inside) t.position = {0, 0, 0};
        slot->sprite = item.img;
        t.scale = {item.size, item.size, 0};
        // item refers into the trip's list, so the mark is still there when a cart next starts.
        item.inside = true;
    }
}
