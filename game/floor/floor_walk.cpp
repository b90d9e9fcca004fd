/*
 * Gives the floor's walkers one way to find, step and save the cart and to switch the child's
 * controls. Nothing is remembered here: the walker keeps the target and the animator id, and calls
 * step_toward once a frame until it returns true. Arrows and carts are looked up by name on each
 * call, and missing ones are skipped.
 */
#include "game/floor/floor_walk.h"

#include "engine/storage/float_text.h"
#include "engine/ui/button.h"
#include "game/floor/Camera_Touch.h"

namespace floor_walk {

engine::Object* active_cart(engine::World& world) {
    if (engine::Object* trolley = world.find(trolley_name)) return trolley;
    return world.find(basket_name);
}

int touch_moved_id(engine::Animator* anim) {
    return anim ? anim->parameter_id("TouchMoved") : -1;
}

bool step_toward(engine::Object& cart, engine::Animator* anim, int touch_moved, int target_x,
                 float speed, float dt) {
    const engine::Vec3 here = cart.position();
    const float target = static_cast<float>(target_x);
    // Exact comparison works because the last step lands on the target itself, a small whole
    // number that a float holds exactly. Arrival is reported one call after the landing: from 5.9
    // toward 6 at speed 10 and 0.02 s, the 0.2 step is cut short at 6 and returns false, and the
    // next call returns true.
    if (here.x == target) {
        if (anim) anim->set_bool(touch_moved, false);
        return true;
    }
    const float facing = here.x < target ? 1.0f : -1.0f;
    cart.transform.scale.x = facing;
    if (anim) anim->set_bool(touch_moved, true);
    // Start and target share y and z, so the whole step goes into x; a difference in z would use
    // up part of it.
    engine::Vec3 next = engine::move_towards(engine::Vec3{here.x, here.y, 0},
                                             engine::Vec3{target, here.y, 0}, speed * dt);
    next.z = 0;
    cart.set_position(next);
    return false;
}

void store_cart_name(engine::World& world, const engine::Object& cart) {
    world.settings().set_string("cart_name", cart.name());
}

void store_cart_place(engine::World& world, const engine::Object& cart) {
    world.settings().set_string("player_x", engine::float_to_text(cart.position().x));
    world.settings().set_string("player_scale", engine::float_to_text(cart.transform.scale.x));
}

void set_arrows_active(engine::World& world, bool active) {
    // find_any is needed because a hidden arrow must still be found to be shown again.
    for (std::string_view name : {"Button_R", "Button_L"})
        if (engine::Object* o = world.find_any(name)) o->set_active(active);
}

void set_arrows_interactable(engine::World& world, bool interactable) {
    for (std::string_view name : {"Button_R", "Button_L"})
        if (engine::Object* o = world.find_any(name))
            if (auto* b = o->get_component<engine::Button>()) b->interactable = interactable;
}

void set_drag_enabled(engine::World& world, bool enabled) {
    for (std::string_view name : {trolley_name, basket_name})
        if (engine::Object* o = world.find_any(name))
            if (auto* drag = o->get_component<Camera_Touch>()) drag->set_enabled(enabled);
}

}  // namespace floor_walk
