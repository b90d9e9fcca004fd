/*
 * Fills the list's picture slots from the trip's records and turns a tap on a picture into a tap
 * on a door. start reorders the records, gives the active ones the empty images in turn and may
 * hide the buttons left over. fn_menu_click goes the other way, from picture to scene entry to
 * door name. The scroll operations only set a word, which update turns into movement frame by
 * frame.
 */
#include "game/floor/scr_menu_list.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/floor/scr_level_select.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(scr_menu_list)

void scr_menu_list::describe(engine::ClassBuilder<scr_menu_list>& c) {
    c.operation("fn_menu_click", &scr_menu_list::fn_menu_click);
    c.operation("btn_scrollUp", &scr_menu_list::btn_scrollUp);
    c.operation("btn_scrollDown", &scr_menu_list::btn_scrollDown);
    c.operation("btn_scrollReset", &scr_menu_list::btn_scrollReset);
}

void scr_menu_list::start() {
    engine::World& w = world();
    scr_level_ctrl* trip = scr_level_ctrl::find(w);
    if (trip) {
        lvl_detail = &trip->lvl_details;
        // lvl_detail points at the trip's own records, so this reorders them for other readers
        // too. The order inside each group is kept: A finished, B, C finished, D becomes B, D, A,
        // C.
        std::stable_partition(lvl_detail->begin(), lvl_detail->end(),
                              [](const lvlDetails& d) { return !d.finish; });
        for (const lvlDetails& record : *lvl_detail) {
            if (!record.active) continue;
            engine::Image* picture = nullptr;
            // A slot is free while its image has no sprite, so filling one moves the next record
            // on to the following slot.
            for (engine::Image* image : object().get_components_in_children<engine::Image>())
                if (!image->sprite) {
                    picture = image;
                    break;
                }
            // Once the slots have run out, the remaining records are left out.
            if (!picture) break;
            picture->sprite = record.img;
            if (record.finish) {
                picture->color = finished_grey;
                if (auto* button = picture->object().get_component_in_parent<engine::Button>())
                    if (auto* backdrop = button->object().get_component<engine::Image>())
                        backdrop->color = finished_grey;
            }
        }
    }
    if (w.settings().get_string("cart_name").empty()) return;
    engine::ScrollView* view = w.find_component<engine::ScrollView>();
    if (!view) return;
    // The buttons are gathered first, so nothing is switched off while images are still being
    // looked up. A button with two empty images is listed twice, which does no harm.
    std::vector<engine::Object*> unused;
    for (engine::Image* image : view->object().get_components_in_children<engine::Image>())
        if (!image->sprite)
            if (auto* button = image->object().get_component_in_parent<engine::Button>())
                unused.push_back(&button->object());
    for (engine::Object* o : unused) o->set_active(false);
}

void scr_menu_list::update() {
    if (scroll.empty()) return;
    engine::ScrollView* view = object().get_component<engine::ScrollView>();
    if (!view) return;
    // The list's speed is in world units; the interface lays out 76.8 units to each of the
    // camera's ten visible world units at the reference height of 768.
    constexpr float layout_units_per_world_unit = 76.8f;
    // 5 times 76.8 is 384 layout units per second, so a frame of 0.02 s moves the list by 7.68.
    const float step = c_speed * layout_units_per_world_unit * world().clock().delta_time();
    engine::Vec2 offset = view->content_offset();
    offset.y += scroll == "up" ? step : (scroll == "down" ? -step : 0);
    view->set_content_offset(offset);
}

void scr_menu_list::fn_menu_click(engine::Button* btn) {
    if (!btn) return;
    std::vector<engine::Image*> images = btn->object().get_components_in_children<engine::Image>();
    if (images.empty()) return;
    // The last image whose sprite is not "pop_2" wins, because later matches overwrite earlier
    // ones.
    engine::Image* chosen = nullptr;
    for (engine::Image* image : images)
        if (!image->sprite || image->sprite->name != "pop_2") chosen = image;
    if (!chosen) chosen = images.front();
    const engine::Sprite* picture = chosen->sprite;
    if (!picture) return;

    engine::World& w = world();
    engine::Object* entries = w.find("lvl_sprites");
    if (!entries) return;
    for (engine::SpriteRenderer* r :
         entries->get_components_in_children<engine::SpriteRenderer>()) {
        // Entries are matched by sprite pointer, so the button must show the very sprite object
        // that the entry uses, not a copy of it.
        if (r->sprite != picture) continue;
        // The renderer may sit below the named entry; the nearest object upward with a box
        // collider is taken as the entry.
        engine::Object* entry = &r->object();
        while (entry && !entry->get_component<engine::BoxCollider2D>()) entry = entry->parent();
        if (!entry || entry->name().size() < department_entry_prefix.size()) continue;
        // The loop goes on after a match, but once one door has taken the cart, any_walk_running
        // keeps a further one from starting a walk.
        if (engine::Object* door = w.find(level_name_of_entry(entry->name())))
            if (auto* select = door->get_component<scr_level_select>()) select->fn_level_click();
    }
}
