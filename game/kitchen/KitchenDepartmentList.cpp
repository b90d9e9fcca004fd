/*
 * Collects the sprite renderers under the list's rows at start and hands them, with LevelName, to
 * fn_addOtherLevels() to fill.
 */
#include "game/kitchen/KitchenDepartmentList.h"

#include <vector>

#include "engine/core/describe.h"
#include "engine/render/sprite_renderer.h"
#include "game/department/other_departments.h"

ENGINE_REGISTER(KitchenDepartmentList)

void KitchenDepartmentList::describe(engine::ClassBuilder<KitchenDepartmentList>& c) {
    c.field("LevelName", &KitchenDepartmentList::LevelName);
    c.field("Content", &KitchenDepartmentList::Content);
}

void KitchenDepartmentList::start() {
    std::vector<engine::Ref<engine::SpriteRenderer>> places;
    // Without Content the search begins at this object, so its child sprites serve as the rows.
    engine::Object* rows = Content ? Content.get() : &object();
    for (engine::SpriteRenderer* r : rows->get_components_in_children<engine::SpriteRenderer>())
        places.emplace_back(r);
    fn_addOtherLevels(world(), places, LevelName);
}
