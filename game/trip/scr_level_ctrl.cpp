/*
 * Draws up to six departments for a trip, gathers goods in the cart and starts the billing walk
 * once the drawn departments are finished. The first controller to wake claims inst_level_ctrl and
 * survives scene loads, and its start makes the draw. Later, add_goods_to_cart sets finish on the
 * matching record, and fn_billing compares finish with active. activ_level and the active flags
 * record the same draw and must agree.
 */
#include "game/trip/scr_level_ctrl.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/behaviour_lookup.h"

ENGINE_REGISTER(scr_level_ctrl)

void scr_level_ctrl::describe(engine::ClassBuilder<scr_level_ctrl>& c) {
    c.operation("fn_billing", &scr_level_ctrl::fn_billing);
}

engine::Ref<scr_level_ctrl> scr_level_ctrl::inst_level_ctrl;

void scr_level_ctrl::awake() {
    // After a reset has destroyed the old controller, a new one can claim the trip only if this
    // reference tests empty.
    if (!inst_level_ctrl) {
        inst_level_ctrl = this;
        is_live_ = true;
        world().keep_alive(object());
        return;
    }
    if (inst_level_ctrl.get() != this) {
        // A reload of the floor brought a fresh copy: the first controller keeps the trip.
        world().destroy_at_once(object());
    }
}

void scr_level_ctrl::start() {
    // Only the controller that claimed the trip draws; a duplicate must not make a second list.
    if (!is_live_) return;
    draw_departments();
}

void scr_level_ctrl::draw_departments() {
    engine::World& w = world();
    w.settings().set_int("exp", 1);
    // -1 is no valid index, so an empty slot never looks like a drawn one. With the initial zeros,
    // index 0 would count as taken, and a draw from exactly six records would never end.
    activ_level.fill(-1);
    // Must come before the entries are gathered, as they are checked against this table. If
    // reading fails, the table stays empty and the check is skipped.
    read_departments();

    if (engine::Object* sprites = w.find("lvl_sprites")) {
        for (engine::BoxCollider2D* entry :
             sprites->get_components_in_children<engine::BoxCollider2D>()) {
            engine::Object& entry_object = entry->object();
            auto renderers = entry_object.get_components_in_children<engine::SpriteRenderer>();
            lvlDetails record;
            record.name = entry_object.name();
            if (!departments_.empty() && !find_department(departments_, level_name_of(record)))
                w.log().write("trip: entry \"" + record.name +
                              "\" under \"lvl_sprites\" names no department of " +
                              std::string(department_table_path));
            if (!renderers.empty()) {
                // The upper bound has to be exclusive, since pick is used as an index: three
                // renderers give 0, 1 or 2. An entry without renderers keeps a null img.
                int pick = w.random().range(0, static_cast<int>(renderers.size()));
                record.img = renderers[static_cast<std::size_t>(pick)]->sprite;
            }
            lvl_details.push_back(record);
        }
    }

    // Six distinct departments; a floor with fewer entries lists all it has rather than
    // drawing for ever.
    int slots = std::min<int>(6, static_cast<int>(lvl_details.size()));
    // With four entries slots is 4, and the last two places of activ_level stay -1, so code that
    // reads them must expect that.
    if (slots < 6)
        w.log().write("trip: only " + std::to_string(lvl_details.size()) +
                      " department entries under \"lvl_sprites\"; listing " +
                      std::to_string(slots));
    for (int i = 0; i < slots; ++i) {
        int k;
        // Draws again while k is already listed. After 3 and 0, another 3 is refused and a 5 goes
        // into the third slot. As slots never exceeds the number of records, a free index is
        // always left.
        do k = w.random().range(0, static_cast<int>(lvl_details.size()));
        while (std::find(activ_level.begin(), activ_level.end(), k) != activ_level.end());
        activ_level[static_cast<std::size_t>(i)] = k;
        lvl_details[static_cast<std::size_t>(k)].active = true;
    }

    // Comes last, so the list is complete before scr_tab is switched on.
    game::set_behaviour_enabled(w.find("tab"), "scr_tab", true);
}

void scr_level_ctrl::read_departments() {
    std::string error;
    if (auto rows = read_department_table(world().assets(), &error))
        departments_ = std::move(*rows);
    else
        world().log().write("trip: " + error);
}

void scr_level_ctrl::fn_billing() {
    // Every listed department, and at least one: an extra finished department off the list
    // must not hold the checkout back, and an empty list must not open it.
    bool any_listed = false;
    for (const lvlDetails& d : lvl_details) {
        if (!d.active) continue;
        // One listed department still open is enough to stop: with five of six finished, nothing
        // happens.
        if (!d.finish) return;
        any_listed = true;
    }
    if (!any_listed) return;
    game::call_behaviour(world().find("bill cabin"), "scr_gotoBilling", "fn_level_click");
}

scr_level_ctrl* scr_level_ctrl::find(engine::World& world) {
    engine::Object* o = world.find("level_ctrl");
    return o ? o->get_component<scr_level_ctrl>() : nullptr;
}

std::string_view scr_level_ctrl::level_name_of(const lvlDetails& record) {
    return level_name_of_entry(record.name);
}

bool scr_level_ctrl::add_goods_to_cart(engine::World& world, const engine::Sprite* sprite,
                                       float size, const engine::AudioClip* clip,
                                       std::string_view level_name) {
    scr_level_ctrl* trip = find(world);
    if (!trip) {
        world.log().write("trip: no trip controller; the goods of \"" + std::string(level_name) +
                          "\" are not added to the cart");
        return false;
    }
    // This only logs: the good still goes into the cart and the call still returns true.
    if (!trip->departments_.empty() && !find_department(trip->departments_, level_name))
        world.log().write("trip: \"" + std::string(level_name) + "\" names no department of " +
                          std::string(department_table_path) +
                          "; no department is marked finished");
    CartItem item;
    item.img = sprite;
    item.aud = clip;
    item.inside = false;
    item.size = size;
    trip->cart_item.push_back(item);
    // Each call adds one good, so a department counts as finished from its first good on. The
    // length check keeps a record name shorter than the prefix, whose level name reads as "", from
    // matching an empty level_name.
    for (auto& record : trip->lvl_details)
        if (record.name.size() >= department_entry_prefix.size() &&
            level_name_of(record) == level_name)
            record.finish = true;
    return true;
}
