/*
 * Finds one screen point for an object by trying its interface rectangle, then its collider, then
 * its bare position; the last two go through the main camera.
 */
#include "app/screen_point.h"

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

std::optional<engine::Vec2> screen_point_of(engine::World& world, const engine::Object& object) {
    if (const auto* rect = object.get_component<engine::UiRect>()) {
        const engine::Rect r = rect->screen_rect();
        return engine::Vec2{r.x + r.width / 2, r.y + r.height / 2};
    }
    engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return std::nullopt;
    // A collider that is not in the world is passed over in favour of the object's position.
    if (const auto* collider = object.get_component<engine::Collider2D>();
        collider && collider->in_world()) {
        const engine::Rect b = collider->bounds();
        return camera->world_to_screen({b.x + b.width / 2, b.y + b.height / 2});
    }
    return camera->world_to_screen(object.position().xy());
}
