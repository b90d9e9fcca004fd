/*
 * Walks the cart from stop to stop. btn_left and btn_right only choose a target and put it in
 * x_pos; update then steps the cart there, resets x_pos to -1 and refreshes the arrows. A press
 * during a walk is worked out from the cart's place at that moment and replaces the target. Other
 * code may cancel a walk by setting x_pos to -1, as the billing walk does.
 */
#include "game/floor/scr_char_movement.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/floor/floor_walk.h"

ENGINE_REGISTER(scr_char_movement)

void scr_char_movement::describe(engine::ClassBuilder<scr_char_movement>& c) {
    c.field("anim", &scr_char_movement::anim);
    c.field("x_pos", &scr_char_movement::x_pos);
    c.operation("btn_left", &scr_char_movement::btn_left);
    c.operation("btn_right", &scr_char_movement::btn_right);
}

void scr_char_movement::start() {
    x_pos = -1;
    anim = object().get_component<engine::Animator>();
    touch_moved_ = floor_walk::touch_moved_id(anim.get());
    Button_R = world().find_any("Button_R");
    Button_L = world().find_any("Button_L");
}

// Integer division truncates toward zero, as the stops were laid out with it: from 3 the
// left stop is (3 - 5) / 6 * 6 = 0.
int scr_char_movement::left_target(float x) {
    // Written as a negation so that a NaN position also counts as no move.
    if (!(x > 0)) return -1;
    // From 12 this gives 7 / 6 * 6 = 6. Between stops the result depends on the distance: from 11
    // it is 6, from 8 it is 0.
    return ((engine::round_half_even(x) - 5) / 6) * 6;
}

int scr_char_movement::right_target(float x) {
    if (!(x <= 42)) return -1;
    // From 0 this gives 11 / 6 * 6 = 6, and from 42 it gives 53 / 6 * 6 = 48, the last stop. From
    // 13, just past a stop, it is 24.
    return ((engine::round_half_even(x) + 11) / 6) * 6;
}

// Both carts' arrows are bound in the scene; only the cart in play answers.
void scr_char_movement::btn_left() {
    if (!object().active_in_hierarchy()) return;
    int target = left_target(object().position().x);
    if (target >= 0) x_pos = target;
}

void scr_char_movement::btn_right() {
    if (!object().active_in_hierarchy()) return;
    int target = right_target(object().position().x);
    if (target >= 0) x_pos = target;
}

void scr_char_movement::update() {
    if (x_pos < 0) return;
    if (!floor_walk::step_toward(object(), anim.get(), touch_moved_, x_pos, c_speed,
                                 world().clock().delta_time()))
        return;
    x_pos = -1;
    const float x = object().position().x;
    engine::Object* right = Button_R.get();
    engine::Object* left = Button_L.get();
    // Of the stops only 48 reaches 46, so the right arrow goes there; at 0 the left one goes.
    if (x >= 46) {
        if (right) right->set_active(false);
        if (left) left->set_active(true);
    } else {
        if (right) right->set_active(true);
        if (left) left->set_active(x > 0);
    }
}
