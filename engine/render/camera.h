#pragma once
// An orthographic camera, looking down the z axis from its object's position (its rotation
// is not used). The main camera is the first enabled camera, in hierarchy order, whose object
// is tagged "MainCamera", else the first enabled camera.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// Scene fields: "orthographic_size", "background", "viewport" ([x, y, width, height] as
// fractions of the screen, from the bottom left), "enabled".
class Camera : public Component {
    ENGINE_CLASS(Camera)

  public:
    float orthographic_size = 5;  // half the visible height, world units
    Color background{0, 0, 0, 1};

    Rect viewport() const { return {viewport_[0], viewport_[1], viewport_[2], viewport_[3]}; }
    void set_viewport(Rect r) { viewport_ = {r.x, r.y, r.width, r.height}; }
    // The viewport in screen pixels, for the backend's current screen size.
    Rect pixel_rect() const;

    Vec2 center() const;
    // Screen pixels (origin bottom left) to world units and back.
    Vec2 screen_to_world(Vec2 pixels) const;
    Vec2 world_to_screen(Vec2 world) const;
    CameraView view() const;

    bool is_main() const;
    // The world's main camera; nullptr when no camera is enabled. Cached by the Render service.
    static Camera* main(World& world);

    void attached() override;
    void detached() override;
    void on_enable() override;
    void on_disable() override;

  private:
    std::array<float, 4> viewport_{0, 0, 1, 1};
};

}  // namespace engine
