/*
 * Gathers the UI rects under its object once, at start, and on request turns off the hint found in
 * or below each. Rects added after start are not reached.
 */
#include "game/icecream/TurnOffRectCore_IceCream.h"

#include "engine/core/describe.h"
#include "game/common/RectTransAfterSomeSec.h"

ENGINE_REGISTER(TurnOffRectCore_IceCream)

void TurnOffRectCore_IceCream::describe(engine::ClassBuilder<TurnOffRectCore_IceCream>& c) {
    c.operation("TurnOffTheCoreControl", &TurnOffRectCore_IceCream::TurnOffTheCoreControl);
}

void TurnOffRectCore_IceCream::start() {
    rects_.clear();
    for (engine::UiRect* r : object().get_components_in_children<engine::UiRect>())
        rects_.emplace_back(r);
}

void TurnOffRectCore_IceCream::TurnOffTheCoreControl() {
    // Nested rects can lead to the same hint, which is then just given false again.
    for (auto& rect : rects_)
        if (rect)
            if (auto* hint = rect->object().get_component_in_children<RectTransAfterSomeSec>())
                hint->ControlTheScaleCore(false);
}
