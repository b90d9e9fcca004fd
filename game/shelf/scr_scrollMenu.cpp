#include "game/shelf/scr_scrollMenu.h"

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

void scr_scrollMenu::update() {
    const float dt = world().clock().delta_time();
    if (scroll == "up") {
        object().transform.position.y += c_speed * dt;
    } else if (scroll == "down") {
        object().transform.position.y -= c_speed * dt;
        if (object().transform.position.y <= pos_Y) scroll.clear();
    }
}
