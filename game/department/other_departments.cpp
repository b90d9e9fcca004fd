/*
 * Fills the empty pictures of a department list with the trip's other departments, then hides the
 * rows that stayed empty. One template does the work for both sprite renderers and interface
 * images. A picture without a sprite counts as a free row, so a department must place its own
 * goods before the fill.
 */
#include "game/department/other_departments.h"

#include <string>

#include "engine/core/object.h"
#include "game/trip/scr_level_ctrl.h"

namespace {

template <class Picture>
void fill_other_levels(engine::World& world, const std::vector<engine::Ref<Picture>>& places,
                       std::string_view thisLevel) {
    const std::string own_entry = department_entry_name(thisLevel);
    // Without a trip controller nothing is placed, and the loop below hides the empty rows.
    if (scr_level_ctrl* trip = scr_level_ctrl::find(world)) {
        for (const lvlDetails& entry : trip->lvl_details) {
            if (!entry.active || entry.name == own_entry) continue;
            // Each entry scans from the front and passes over slots that already have a sprite.
            // With free slots at 2 and 4, the first entry takes 2 and the next takes 4.
            for (std::size_t s = 0; s < places.size(); ++s) {
                Picture* slot = places[s].get();
                if (!slot || slot->sprite) continue;
                slot->sprite = entry.img;
                if (!entry.finish && s + 1 < places.size())
                    if (Picture* check = places[s + 1].get()) check->set_enabled(false);
                break;
            }
        }
    }

    // Whatever is still empty has no department to show: hide it with its row.
    for (const engine::Ref<Picture>& place : places) {
        Picture* slot = place.get();
        if (!slot || slot->sprite) continue;
        // An ancestor is hidden only if its name holds "panel" and it carries a picture of the
        // same kind; the slot's own object is tested too, and several may match.
        std::vector<engine::Object*> to_hide;
        for (engine::Object* o = &slot->object(); o; o = o->parent())
            if (o->name().find("panel") != std::string::npos &&
                o->template get_component<Picture>())
                to_hide.push_back(o);
        for (engine::Object* o : to_hide) o->set_active(false);
    }
}

}  // namespace

void fn_addOtherLevels(engine::World& world,
                       const std::vector<engine::Ref<engine::SpriteRenderer>>& places,
                       std::string_view thisLevel) {
    fill_other_levels(world, places, thisLevel);
}

void fn_addOtherLevels(engine::World& world, const std::vector<engine::Ref<engine::Image>>& places,
                       std::string_view thisLevel) {
    fill_other_levels(world, places, thisLevel);
}

void find_list_pictures(engine::World& world, engine::Ref<engine::Object>& place,
                        std::vector<engine::Ref<engine::SpriteRenderer>>& places) {
    place = world.find("Content");
    places.clear();
    if (place)
        for (engine::SpriteRenderer* r :
             place->get_components_in_children<engine::SpriteRenderer>())
            places.emplace_back(r);
}
