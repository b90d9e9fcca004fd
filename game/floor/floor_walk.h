#pragma once
// Pieces the floor's walkers share: the manual walk, the door walk and the billing walk all
// step the cart the same way, and all of them look for "the cart" the same way.
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace floor_walk {

inline constexpr std::string_view trolley_name = "Player_Trolly";
inline constexpr std::string_view basket_name = "Player_HandBasket_0";

// The cart in play: the active trolley, else the active hand basket; nullptr before the
// child has picked one.
engine::Object* active_cart(engine::World& world);

// The id of the cart animator's "TouchMoved", resolved where a walker takes the animator;
// -1 without one.
int touch_moved_id(engine::Animator* anim);

// One frame of a walk toward `target_x` at `speed` units per second. Returns true on the
// frame the cart is found standing on the target (the walk is over; "TouchMoved" goes
// false). Otherwise the cart faces the target (x scale exactly +1 or -1), "TouchMoved" is
// true, and it moves straight toward the target, landing on it exactly, with z at 0.
// `touch_moved` is touch_moved_id(anim).
bool step_toward(engine::Object& cart, engine::Animator* anim, int touch_moved, int target_x,
                 float speed, float dt);

// Writes the cart's name, world x and facing, as the return to the floor reads them.
void store_cart_name(engine::World& world, const engine::Object& cart);
void store_cart_place(engine::World& world, const engine::Object& cart);

// Shows or hides the arrows and sets whether they can be pressed (either may be missing).
void set_arrows_active(engine::World& world, bool active);
void set_arrows_interactable(engine::World& world, bool interactable);
// Switches the drag input of both carts on or off.
void set_drag_enabled(engine::World& world, bool enabled);

}  // namespace floor_walk
