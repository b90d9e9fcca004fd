/*
 * Adds the beverage scene's ending to the shared counter: 1.5 seconds after the count reaches the
 * limit, closing_steps() shows `obj`.
 */
#include "game/counters/SCW_Beverage.h"

#include "engine/core/world.h"
#include "game/counters/counter_describe.h"

ENGINE_REGISTER(SCW_Beverage)

void SCW_Beverage::describe(engine::ClassBuilder<SCW_Beverage>& c) {
    counter_detail::describe_counter(c);
    c.field("sprBevco", &SCW_Beverage::sprBevco);
}

void SCW_Beverage::start() {
    // Resets the class-wide count on a new visit; code reading `i` directly could otherwise see
    // the previous visit's count.
    DepartmentItemCounter::start();
    if (engine::Object* o = world().find("aud_pack"))
        aud_pack = o->get_component<engine::AudioSource>();
}

void SCW_Beverage::closing_steps() {
    if (obj) obj->set_active(true);
}
