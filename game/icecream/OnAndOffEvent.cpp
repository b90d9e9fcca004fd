/*
 * Hides the object at a given index of `OBJ`; despite the operation's name it does not show one.
 */
#include "game/icecream/OnAndOffEvent.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(OnAndOffEvent)

void OnAndOffEvent::describe(engine::ClassBuilder<OnAndOffEvent>& c) {
    c.field("OBJ", &OnAndOffEvent::OBJ);
    c.operation("setObjAcive", &OnAndOffEvent::setObjAcive);
}

void OnAndOffEvent::setObjAcive(int i) {
    // With three entries, 0 to 2 pass, while -1 and 3 are logged and ignored. An entry whose
    // handle is empty is skipped without a log line.
    if (i < 0 || i >= static_cast<int>(OBJ.size())) {
        world().log().write("icecream: OnAndOffEvent on \"" + object().name() + "\": no object " +
                            std::to_string(i) + " in its list of " + std::to_string(OBJ.size()));
        return;
    }
    if (engine::Object* o = OBJ[static_cast<std::size_t>(i)].get()) o->set_active(false);
}
