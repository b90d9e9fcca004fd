#include "game/loading/ChangeSceneAutomaticallyTimer.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(ChangeSceneAutomaticallyTimer)

void ChangeSceneAutomaticallyTimer::describe(
    engine::ClassBuilder<ChangeSceneAutomaticallyTimer>& c) {
    c.field("sceneName", &ChangeSceneAutomaticallyTimer::sceneName);
    c.field("ImageAnimator", &ChangeSceneAutomaticallyTimer::ImageAnimator);
}

engine::Animator* ChangeSceneAutomaticallyTimer::splash_animator() const {
    engine::Object* o = ImageAnimator.get();
    return o ? o->get_component<engine::Animator>() : nullptr;
}

void ChangeSceneAutomaticallyTimer::start() {
    if (engine::Animator* anim = splash_animator()) anim->set_enabled(true);
    start_routine(enum_timer(), "enum_timer");
}

engine::Routine ChangeSceneAutomaticallyTimer::enum_timer() {
    while (true) {
        co_await engine::wait_seconds(4);
        // Without a splash animator there is nothing that could hold the intro, and a child
        // must never be left on the splash.
        engine::Animator* anim = splash_animator();
        if (!anim || anim->enabled()) break;
    }
    co_await engine::end_of_frame();
    world().scenes().load_async(sceneName);
}
