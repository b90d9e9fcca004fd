#include "game/counters/PopUpPanelAddTheList.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/department/other_departments.h"

ENGINE_REGISTER(PopUpPanelAddTheList)

void PopUpPanelAddTheList::describe(engine::ClassBuilder<PopUpPanelAddTheList>& c) {
    c.field("LevelName", &PopUpPanelAddTheList::LevelName);
    c.operation("fn_addOtherLevels", &PopUpPanelAddTheList::fn_addOtherLevels);
}

void PopUpPanelAddTheList::awake() {
    find_list_pictures(world(), place, places);
}

void PopUpPanelAddTheList::start() {
    fn_addOtherLevels(LevelName);
}

void PopUpPanelAddTheList::fn_addOtherLevels(std::string thisLevel) {
    // Without a trip or a list there is nothing to show; the scene plays on.
    ::fn_addOtherLevels(world(), places, thisLevel);
}
