#include "engine/scene/scene_sprites.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Objects of the trees that would be active once they join the world, parent first. The
// trees are detached, so their own flags are all there is to go by.
void collect_active(Object& object, std::vector<Object*>& out) {
    if (!object.active_self()) return;
    out.push_back(&object);
    for (const auto& child : object.children()) collect_active(*child, out);
}

const Camera* main_camera_of(const std::vector<Object*>& objects) {
    const Camera* first = nullptr;
    for (const Object* o : objects) {
        const Camera* camera = o->get_component<Camera>();
        if (camera == nullptr || !camera->enabled()) continue;
        if (o->tag() == "MainCamera") return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

}  // namespace

void collect_scene_sprites(const std::vector<std::unique_ptr<Object>>& roots, Vec2 screen,
                           std::vector<SpriteWarmUp>& out) {
    std::vector<Object*> objects;
    for (const auto& root : roots) collect_active(*root, objects);

    // Pixels per world unit, as the painter maps the camera's viewport onto the screen.
    float world_scale = 0;
    if (const Camera* camera = main_camera_of(objects); camera && camera->orthographic_size > 0)
        world_scale = camera->viewport().height * screen.y / (2 * camera->orthographic_size);

    for (Object* o : objects) {
        if (const auto* renderer = o->get_component<SpriteRenderer>();
            renderer && renderer->enabled() && renderer->sprite && world_scale > 0) {
            Vec2 corners[4];
            renderer->world_corners(corners);
            out.push_back({renderer->sprite, Vec2{(corners[1] - corners[0]).length(),
                                                  (corners[3] - corners[0]).length()} *
                                                 world_scale});
        }
        if (const auto* image = o->get_component<Image>();
            image && image->enabled() && image->sprite) {
            if (auto layout = UiRect::layout_of(*o))
                out.push_back({image->sprite, Vec2{layout->rect.width, layout->rect.height}});
        }
    }
}

}  // namespace engine
