/*
 * Collects the objects of its hierarchy once at start and later switches off the pulse hints found
 * from them. Before start the list is empty, and objects added afterwards are not in it.
 */
#include "game/cake/CakeScaleAfterSometimeCoreControl.h"

#include "engine/core/describe.h"
#include "game/common/ScaleAfterSomeSec.h"

ENGINE_REGISTER(CakeScaleAfterSometimeCoreControl)

void CakeScaleAfterSometimeCoreControl::describe(
    engine::ClassBuilder<CakeScaleAfterSometimeCoreControl>& c) {
    c.operation("TurnOffTheCoreControl", &CakeScaleAfterSometimeCoreControl::TurnOffTheCoreControl);
}

void CakeScaleAfterSometimeCoreControl::start() {
    std::vector<engine::Object*> all;
    object().collect_hierarchy(all, false);
    transforms_.assign(all.begin(), all.end());
}

void CakeScaleAfterSometimeCoreControl::TurnOffTheCoreControl() {
    // An entry may be gone by now, hence the check on each.
    for (auto& o : transforms_)
        if (o)
            if (auto* hint = o->get_component_in_children<ScaleAfterSomeSec>())
                hint->ControlTheScaleCore(false);
}
