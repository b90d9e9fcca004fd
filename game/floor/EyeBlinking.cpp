/*
 * Blinks by means of two routines that start each other. open_phase waits out the open spell and
 * shows the picture, closed_phase waits closed_seconds and hides it again. The length of the spell
 * passes between them in _openTime, so it has to be drawn before open_phase begins its wait.
 */
#include "game/floor/EyeBlinking.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(EyeBlinking)

void EyeBlinking::describe(engine::ClassBuilder<EyeBlinking>& c) {
    c.field("_spriteRenderer", &EyeBlinking::_spriteRenderer);
    c.operation("GetOpenTime", &EyeBlinking::GetOpenTime);
}

void EyeBlinking::GetOpenTime() {
    // The upper bound is exclusive: 7 is never drawn.
    _openTime = static_cast<float>(world().random().range(3, 7));
}

void EyeBlinking::start() {
    if (!_spriteRenderer) _spriteRenderer = object().get_component<engine::SpriteRenderer>();
    GetOpenTime();
    if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->set_enabled(false);
    _open = start_routine(open_phase(), "open_phase");
}

engine::Routine EyeBlinking::open_phase() {
    co_await engine::wait_seconds(_openTime);
    // This spell's wait is over, so the new value serves the next one.
    GetOpenTime();
    if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->set_enabled(true);
    _close = start_routine(closed_phase(), "closed_phase");
}

engine::Routine EyeBlinking::closed_phase() {
    co_await engine::wait_seconds(closed_seconds);
    if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->set_enabled(false);
    _open = start_routine(open_phase(), "open_phase");
}
