/*
 * Turns object names and points into screen positions and feeds them to the harness as touches,
 * stepping a frame after each so that the game handles one event before the next is queued.
 * Lookups by reference end the test by throwing when they fail, while the other failures are
 * recorded and let it run on. Both kinds of failure name the active scene, except a failed build
 * list load or a missing camera.
 */
#include "tests/support/store_driver.h"

#include <stdexcept>

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"

namespace testing_support {

// The harness must exist before the reference binds to it, so owned_ has to stay declared ahead of
// h_ in the class.
StoreDriver::StoreDriver(std::uint32_t seed)
    : owned_(std::make_unique<Harness>(seed)), h_(*owned_) {
    if (!world().scenes().load_build_list()) ADD_FAILURE() << "the game's build list did not load";
}

void StoreDriver::restart() {
    h_.restart();
    if (!world().scenes().load_build_list()) ADD_FAILURE() << "the game's build list did not load";
}

engine::Object* StoreDriver::find(std::string_view name) {
    if (engine::Object* active = world().find(name)) return active;
    return world().find_any(name);
}

engine::Object& StoreDriver::object(std::string_view name) {
    engine::Object* o = find(name);
    if (!o) {
        const std::string message = "no object \"" + std::string(name) + "\" in scene \"" +
                                    world().scenes().active_scene_name() + "\"";
        ADD_FAILURE() << message;
        // ADD_FAILURE only records the failure and returns; without the throw the null pointer
        // would be dereferenced below.
        throw std::runtime_error(message);
    }
    return *o;
}

void StoreDriver::missing_component(std::string_view name) {
    const std::string message = "object \"" + std::string(name) +
                                "\" lacks the component asked for, in scene \"" +
                                world().scenes().active_scene_name() + "\"";
    ADD_FAILURE() << message;
    throw std::runtime_error(message);
}

engine::Vec2 StoreDriver::screen_of_world(engine::Vec2 world_point) {
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) {
        ADD_FAILURE() << "no main camera to find a world point on screen";
        return world_point;
    }
    return camera->world_to_screen(world_point);
}

engine::Vec2 StoreDriver::screen_point(const engine::Object& o) {
    if (const auto* rect = o.get_component<engine::UiRect>()) {
        const engine::Rect r = rect->screen_rect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A collider that is not in the world is passed over, and the object's own position serves
    // instead.
    if (const auto* collider = o.get_component<engine::Collider2D>();
        collider && collider->in_world()) {
        const engine::Rect b = collider->bounds();
        return screen_of_world({b.x + b.width / 2, b.y + b.height / 2});
    }
    return screen_of_world(o.position().xy());
}

void StoreDriver::tap_at(engine::Vec2 screen) {
    h_.touch_begin(screen);
    h_.step();
    h_.touch_end(screen);
    h_.step();
}

void StoreDriver::drag_between(engine::Vec2 from, engine::Vec2 to, int moves) {
    h_.touch_begin(from);
    h_.step();
    for (int i = 1; i <= moves; ++i) {
        // From x 100 to 180 in 8 moves the finger visits 110, 120 and so on to 180, so it already
        // rests on the target when released; the whole drag takes 10 frames.
        h_.touch_move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        h_.step();
    }
    h_.touch_end(to);
    h_.step();
}

bool StoreDriver::in_scene(std::string_view name) {
    return world().scenes().active_scene_name() == name;
}

void StoreDriver::gave_up(std::string_view what, int frame_limit) {
    ADD_FAILURE() << "gave up after " << frame_limit << " frames waiting for: " << what
                  << " (scene \"" << world().scenes().active_scene_name() << "\")";
}

}  // namespace testing_support
