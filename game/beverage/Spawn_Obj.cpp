/*
 * Spaw_Obj only starts a routine; three seconds later the routine copies the template under the
 * parent and places the copy.
 */
#include "game/beverage/Spawn_Obj.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(Spawn_Obj)

void Spawn_Obj::describe(engine::ClassBuilder<Spawn_Obj>& c) {
    c.field("PreFab", &Spawn_Obj::PreFab);
    c.field("parent", &Spawn_Obj::parent);
    c.field("NewPos", &Spawn_Obj::NewPos);
    c.operation("Spaw_Obj", &Spawn_Obj::Spaw_Obj);
}

void Spawn_Obj::Spaw_Obj() {
    start_routine(spawn_later(), "spawn_later");
}

engine::Routine Spawn_Obj::spawn_later() {
    co_await engine::wait_seconds(3);
    if (!PreFab) {
        world().log().write("beverage: Spawn_Obj: no template to copy on \"" + object().name() +
                            "\"");
        co_return;
    }
    if (engine::Object* copy = world().instantiate(*PreFab, parent.get())) {
        // Set once the copy exists under its parent, so it does not keep the placing it was
        // created with.
        copy->set_position(NewPos);
        copy->set_rotation(0);
    }
}
