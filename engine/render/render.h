#pragma once
// The drawing model: in the draw phase, fills world.draw_list() with the main camera's view
// and every active, enabled sprite renderer that has a sprite, back to front.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/render/sorting_layers.h"

namespace engine {

class Camera;
class SpriteRenderer;

class Render : public Service {
  public:
    explicit Render(World& world);
    ServiceOrder order() const override { return ServiceOrder::render; }
    ~Render() override;

    void draw() override;
    void scene_changed() override { invalidate_main_camera(); }

    // The sorting layers of the content, read on first use.
    const SortingLayers& sorting_layers();
    // For tests and tools: replace the layers (renderers re-resolve their names).
    void set_sorting_layers(std::vector<std::string> names);
    // Bumped whenever the layer list changes, so renderers know to resolve again.
    unsigned layers_version() const { return layers_version_; }

    // Cached; rebuilt after a camera is added, removed, enabled or disabled, or a scene change.
    Camera* main_camera();
    void invalidate_main_camera() { main_dirty_ = true; }

    // Through the main camera; without one, the point is returned unchanged.
    Vec2 screen_to_world(Vec2 pixels);
    Vec2 world_to_screen(Vec2 world);

    // True when `a` is drawn behind `b` (sort key, then hierarchy order).
    static bool drawn_before(const SpriteRenderer& a, const SpriteRenderer& b);

    // Used by Camera.
    void camera_added(Camera& camera);
    void camera_removed(Camera& camera);

  private:
    // Lists reused from frame to frame, so drawing allocates nothing once warmed up.
    struct DrawScratch;
    std::unique_ptr<DrawScratch> scratch_;
    SortingLayers layers_;
    bool layers_loaded_ = false;
    unsigned layers_version_ = 1;
    std::vector<Ref<Camera>> cameras_;
    Ref<Camera> main_;
    bool main_dirty_ = true;
    bool main_found_ = false;
};

}  // namespace engine
