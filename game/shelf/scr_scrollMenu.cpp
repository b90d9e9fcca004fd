/*
 * Moves the list a step each frame in the direction that the text in `scroll` names; the buttons
 * write that text and update() acts on it. start() has to come first, because it records the
 * resting height that both directions measure from.
 */
#include "game/shelf/scr_scrollMenu.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(scr_scrollMenu)

void scr_scrollMenu::describe(engine::ClassBuilder<scr_scrollMenu>& c) {
    c.field("scroll", &scr_scrollMenu::scroll);
    c.operation("btn_scrollUp", &scr_scrollMenu::btn_scrollUp);
    c.operation("btn_scrollDown", &scr_scrollMenu::btn_scrollDown);
    c.operation("btn_scrollReset", &scr_scrollMenu::btn_scrollReset);
}

float scr_scrollMenu::panel_x_for(std::string_view scene_name) {
    if (scene_name == "Level_Cake") return -8.267836f;
    if (scene_name == "Level_IceCream") return -18.86843f;
    if (scene_name == "Level_Food") return -8.799237f;
    if (scene_name == "Cosmetics_") return -22.411f;
    return -7.361111f;
}

void scr_scrollMenu::start() {
    pos_Y = object().transform.position.y;
    engine::Object* parent = object().parent();
    engine::Object* panel = parent ? parent->parent() : nullptr;
    if (!panel) return;
    engine::Vec3 at = panel->position();
    panel->set_position({panel_x_for(world().scenes().active_scene_name()), at.y, 0});
}

float scr_scrollMenu::rise_limit() const {
    bool any = false;
    float top = 0, lowest = 0;
    for (const auto& row : object().children()) {
        if (!row->active_self()) continue;
        const float y = row->transform.position.y;
        top = any ? std::max(top, y) : y;
        lowest = any ? std::min(lowest, y) : y;
        any = true;
    }
    return top - lowest;
}

void scr_scrollMenu::update() {
    const float dt = world().clock().delta_time();
    if (scroll == "up") {
        // Rows hidden by the list fill do not count, so only what is shown can be scrolled to.
        float& y = object().transform.position.y;
        // The inner max keeps a list that is already above its ceiling where it is. With a ceiling
        // of 4, a y of 3.95 stops at 4, but a y of 4.5, left over after rows were hidden, stays
        // instead of jumping down.
        y = std::min(y + c_speed * dt, std::max(y, pos_Y + rise_limit()));
    } else if (scroll == "down") {
        object().transform.position.y -= c_speed * dt;
        // Arriving ends the downward move by itself; "up" stays set until something else changes
        // `scroll`.
        if (object().transform.position.y <= pos_Y) scroll.clear();
    }
}
