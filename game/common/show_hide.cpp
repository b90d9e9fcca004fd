/*
 * Small components that switch objects on or off at different moments: when an operation is called
 * by its registered name, when their own object wakes, or after a timed wait. The delayed ones run
 * as routines, so the call that starts them returns at once.
 */
#include "game/common/show_hide.h"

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
    // Starts even when `obj` is unset, and again on each call.
    start_routine(show_item_later(), "show_item_later");
}

engine::Routine SetObjActive::show_item_later() {
    co_await engine::wait_seconds(4.3f);
    // Looked up after the wait, so an "item" that became active during those 4.3 seconds is found
    // too.
    engine::Object* item = world().find("item");
    engine::Image* image = item ? item->get_component<engine::Image>() : nullptr;
    if (image)
        image->set_enabled(true);
    else
        world().log().write("common: SetObjActive: no image on an active \"item\" to show");
}

ENGINE_REGISTER(SetObjDeActive)

void SetObjDeActive::describe(engine::ClassBuilder<SetObjDeActive>& c) {
    c.field("obj", &SetObjDeActive::obj);
    c.operation("SeObjDeActive", &SetObjDeActive::SeObjDeActive);
}

void SetObjDeActive::SeObjDeActive() {
    if (obj) obj->set_active(false);
}

ENGINE_REGISTER(SetObjOFF_Awake)

void SetObjOFF_Awake::describe(engine::ClassBuilder<SetObjOFF_Awake>& c) {
    c.field("obj", &SetObjOFF_Awake::obj);
}

void SetObjOFF_Awake::awake() {
    // Unset entries are skipped.
    for (engine::Ref<engine::Object>& o : obj)
        if (o) o->set_active(false);
}

ENGINE_REGISTER(TurnThisObjectOnOffTimed)

void TurnThisObjectOnOffTimed::describe(engine::ClassBuilder<TurnThisObjectOnOffTimed>& c) {
    c.field("timer", &TurnThisObjectOnOffTimed::timer);
}

void TurnThisObjectOnOffTimed::start() {
    start_routine(hide_later(), "hide_later");
}

engine::Routine TurnThisObjectOnOffTimed::hide_later() {
    // `timer` is read when the routine reaches this line; changing it later does not alter a wait
    // under way.
    co_await engine::wait_seconds(timer);
    object().set_active(false);
}
