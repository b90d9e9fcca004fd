/*
 * Gathers the sprite renderers under "Content" and hands them, with the department's own name, to
 * fn_addOtherLevels. The static fill needs no component, so start is just one of its callers.
 */
#include "game/common/DepartmentListFill.h"

#include <vector>

#include "engine/core/describe.h"
#include "engine/render/sprite_renderer.h"
#include "game/department/other_departments.h"

ENGINE_REGISTER(DepartmentListFill)

void DepartmentListFill::describe(engine::ClassBuilder<DepartmentListFill>& c) {
    c.field("LevelName", &DepartmentListFill::LevelName);
}

void DepartmentListFill::start() {
    fill(world(), LevelName);
}

void DepartmentListFill::fill(engine::World& world, std::string_view level_name) {
    engine::Object* list = world.find("Content");
    // A scene without a "Content" object has no list to fill, so this is not an error.
    if (!list) return;
    std::vector<engine::Ref<engine::SpriteRenderer>> places;
    for (engine::SpriteRenderer* r : list->get_components_in_children<engine::SpriteRenderer>())
        places.emplace_back(r);
    fn_addOtherLevels(world, places, level_name);
}
