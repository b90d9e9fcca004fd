/*
 * Two scene operations roll the list on the object "Content" down and back again. Both go through
 * one lookup that logs and gives nullptr when the object or its menu is missing, so a scene
 * without the list carries on.
 */
#include "game/common/ScrollThePopUpWhenEnding.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/shelf/scr_scrollMenu.h"

ENGINE_REGISTER(ScrollThePopUpWhenEnding)

namespace {

scr_scrollMenu* department_list_scroll(engine::World& w) {
    engine::Object* content = w.find("Content");
    scr_scrollMenu* menu = content ? content->get_component<scr_scrollMenu>() : nullptr;
    if (!menu) w.log().write("common: ScrollThePopUpWhenEnding: no list \"Content\" to scroll");
    return menu;
}

}  // namespace

void ScrollThePopUpWhenEnding::describe(engine::ClassBuilder<ScrollThePopUpWhenEnding>& c) {
    c.field("PopBlocker", &ScrollThePopUpWhenEnding::PopBlocker);
    c.operation("ScrollThePopUp", &ScrollThePopUpWhenEnding::ScrollThePopUp);
    c.operation("ScrollPopUpStop", &ScrollThePopUpWhenEnding::ScrollPopUpStop);
}

void ScrollThePopUpWhenEnding::ScrollThePopUp() {
    if (scr_scrollMenu* menu = department_list_scroll(world())) menu->btn_scrollDown();
    // Outside the menu check, so the blocker shows even when there is no list to scroll.
    if (PopBlocker) PopBlocker->set_active(true);
}

void ScrollThePopUpWhenEnding::ScrollPopUpStop() {
    // Resets the list only; PopBlocker keeps the state it has.
    if (scr_scrollMenu* menu = department_list_scroll(world())) menu->btn_scrollReset();
}
