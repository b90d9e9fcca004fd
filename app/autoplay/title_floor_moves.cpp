// The title and the store floor: play, a cart, then the listed doors one by one.
#include "app/autoplay/moves.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/children/ChildPicker.h"
#include "game/children/Children.h"
#include "game/trip/scr_level_ctrl.h"

std::optional<Move> title_moves(MoveContext& c) {
    // The trip's child taps their own picture first, when the title shows the pictures.
    if (const auto* picker = c.world().find_component<ChildPicker>();
        picker && c.child() > 0 && c.world().service<Children>().current() != c.child())
        for (int slot = 1; slot <= ChildPicker::slots; ++slot)
            if (picker->child_in(slot) == c.child()) {
                std::optional<Move> m = c.tap("slot_" + std::to_string(slot), 1.5f);
                if (m) m->note = "child " + std::to_string(c.child()) + " picks their picture";
                return m;
            }
    return c.tap("btn_play", 2.0f);
}

namespace {
// The first listed department still to do, among those the player can play if there is
// one: a door it cannot play only ends the run, so it goes there last.
const DepartmentRow* next_department(MoveContext& c, const scr_level_ctrl& trip) {
    const DepartmentRow* fallback = nullptr;
    for (const lvlDetails& d : trip.lvl_details) {
        if (!d.active || d.finish) continue;
        const DepartmentRow* row =
            find_department(c.departments(), scr_level_ctrl::level_name_of(d));
        if (!row) continue;
        if (move_table().count(row->scene)) return row;
        if (!fallback) fallback = row;
    }
    return fallback;
}
}  // namespace

std::optional<Move> floor_moves(MoveContext& c) {
    if (c.active("Front_Player")) {
        const char* cart = c.choose(2) == 0 ? "Cart_1" : "Cart_2";
        std::optional<Move> m = c.tap(cart, 1.0f);
        if (m) m->note = std::string("cart ") + cart;
        return m;
    }
    // The arrows show once the shopping list has gone and while the cart stands still; at
    // either end of the floor only the one pointing back does.
    if (!c.active("Button_R") && !c.active("Button_L")) return std::nullopt;
    scr_level_ctrl* trip = scr_level_ctrl::find(c.world());
    if (!trip) return std::nullopt;
    const DepartmentRow* next = next_department(c, *trip);
    if (!next) return std::nullopt;  // all done: the floor walks the cart to the checkout
    engine::Object* door = c.active(next->level);
    if (!door) return std::nullopt;
    std::optional<Move> at_door = c.tap(*door, 4.0f);
    if (!at_door) return std::nullopt;
    // Doors off the screen's middle are walked to with the arrows first, as a child would.
    const float width = c.screen_size().x;
    if (at_door->from.x < width * 0.15f) return c.tap("Button_L", 1.5f);
    if (at_door->from.x > width * 0.85f) return c.tap("Button_R", 1.5f);
    return at_door;
}
