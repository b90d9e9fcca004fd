/*
 * Deactivates each object listed in `obj` once, at awake(), passing over entries that are unset.
 */
#include "game/common/SetObjOFF_Awake.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(SetObjOFF_Awake)

void SetObjOFF_Awake::describe(engine::ClassBuilder<SetObjOFF_Awake>& c) {
    c.field("obj", &SetObjOFF_Awake::obj);
}

void SetObjOFF_Awake::awake() {
    for (engine::Ref<engine::Object>& o : obj)
        if (o) o->set_active(false);
}
