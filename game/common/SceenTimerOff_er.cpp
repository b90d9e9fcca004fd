/*
 * On waking, either destroys its own object because a kept copy exists, or becomes the kept copy
 * and holds the screen awake.
 */
#include "game/common/SceenTimerOff_er.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

ENGINE_REGISTER(SceenTimerOff_er)

void SceenTimerOff_er::describe(engine::ClassBuilder<SceenTimerOff_er>&) {}

void SceenTimerOff_er::awake() {
    for (SceenTimerOff_er* other : world().find_components<SceenTimerOff_er>(true)) {
        // Requiring kept_alive() lets one of two copies in the same scene survive, as neither is
        // kept until one has woken.
        if (other != this && other->object().kept_alive()) {
            world().destroy_at_once(object());
            return;
        }
    }
    world().keep_alive(object());
    world().service<engine::Platform>().keep_screen_awake(true);
}
