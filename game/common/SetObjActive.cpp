/*
 * One operation shows `obj` at once and starts a routine that enables the image on "item" 4.3
 * seconds later. An unset `obj` does not hold back the second part.
 */
#include "game/common/SetObjActive.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

ENGINE_REGISTER(SetObjActive)

void SetObjActive::describe(engine::ClassBuilder<SetObjActive>& c) {
    c.field("obj", &SetObjActive::obj);
    c.operation("SeObjActive", &SetObjActive::SeObjActive);
}

void SetObjActive::SeObjActive() {
    if (obj) obj->set_active(true);
    start_routine(show_item_later(), "show_item_later");
}

engine::Routine SetObjActive::show_item_later() {
    co_await engine::wait_seconds(4.3f);
    // Looked up after the wait, so an "item" that becomes active in the meantime can still be
    // found.
    engine::Object* item = world().find("item");
    engine::Image* image = item ? item->get_component<engine::Image>() : nullptr;
    if (image)
        image->set_enabled(true);
    else
        world().log().write("common: SetObjActive: no image on an active \"item\" to show");
}
