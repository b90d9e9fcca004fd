/*
 * Hands the inherited pulse an interface rectangle's width and height as a vector, and writes the
 * pulsed result back. awake() must find the rectangle first; without one, reads give zero and
 * writes do nothing.
 */
#include "game/common/RectTransAfterSomeSec.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(RectTransAfterSomeSec)

void RectTransAfterSomeSec::describe(engine::ClassBuilder<RectTransAfterSomeSec>& c) {
    c.base<PulseHint>();
}

void RectTransAfterSomeSec::awake() {
    _rectTransform = object().get_component<engine::UiRect>();
    if (!_rectTransform)
        world().log().write("hint: RectTransAfterSomeSec on \"" + object().name() +
                            "\" has no interface rectangle; it stays still");
}

engine::Vec3 RectTransAfterSomeSec::pulsed() const {
    if (!_rectTransform) return {};
    // The z of 0 is only filler, since set_pulsed() keeps just x and y.
    return {_rectTransform->size.x, _rectTransform->size.y, 0};
}

void RectTransAfterSomeSec::set_pulsed(engine::Vec3 value) {
    if (_rectTransform) _rectTransform->size = value.xy();
}
