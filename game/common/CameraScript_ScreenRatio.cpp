#include "game/common/CameraScript_ScreenRatio.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/storage/float_text.h"

ENGINE_REGISTER(CameraScript_ScreenRatio)

namespace camera_fit {

std::optional<float> width_fit_size(engine::Vec2 background, engine::Vec2 screen) {
    if (!(screen.x > 0 && screen.y > 0 && background.x > 0 && background.y > 0))
        return std::nullopt;
    const float screen_ratio = screen.x / screen.y;
    const float background_ratio = background.x / background.y;
    const float width_fit = background.x * (screen.y / screen.x) * 0.5f;
    if (screen_ratio >= background_ratio) return width_fit;
    return (background_ratio / screen_ratio) * width_fit;
}

std::optional<float> height_fit_size(engine::Vec2 background) {
    if (!(background.y > 0)) return std::nullopt;
    return background.y * 0.5f;
}

void fit_main_camera_to_width(engine::Component& self,
                              const engine::Ref<engine::SpriteRenderer>& background) {
    engine::World& world = self.world();
    const engine::Vec2 screen = world.backend().screen_size();
    if (!(screen.x > 0 && screen.y > 0)) return;  // a minimised window has no shape
    world.log().write(engine::float_to_text(screen.x / screen.y));
    engine::SpriteRenderer* reference = background.get();
    engine::Camera* camera = engine::Camera::main(world);
    if (reference == nullptr || camera == nullptr) return;
    const engine::Rect bounds = reference->bounds();
    if (auto size = width_fit_size({bounds.width, bounds.height}, screen))
        camera->orthographic_size = *size;
}

}  // namespace camera_fit

void CameraScript_ScreenRatio::describe(engine::ClassBuilder<CameraScript_ScreenRatio>& c) {
    c.field("BG_as_Camera_Refrence", &CameraScript_ScreenRatio::BG_as_Camera_Refrence);
}

void CameraScript_ScreenRatio::update() {
    camera_fit::fit_main_camera_to_width(*this, BG_as_Camera_Refrence);
}
