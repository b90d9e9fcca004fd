#pragma once
// What one frame draws, back to front. The render service fills it every frame in the draw
// phase; the SDL backend turns it into pixels and the tests read it.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

enum class FillMethod : std::uint8_t { none, horizontal, vertical, radial360 };

struct DrawItem {
    enum class Kind : std::uint8_t { sprite, solid, text };
    Kind kind = Kind::sprite;
    const Sprite* sprite = nullptr;  // kind sprite
    // Corners of the quad in target space (world units for world items, screen pixels with
    // the origin at the bottom left for interface items): bottom-left, bottom-right,
    // top-right, top-left of the unflipped picture.
    Vec2 corners[4];
    Color color;
    bool flip_x = false;
    bool flip_y = false;
    FillMethod fill = FillMethod::none;
    float fill_amount = 1;
    int fill_origin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0
                          // bottom, 1 right, 2 top, 3 left
    bool fill_clockwise = true;
    // Drawn only inside this rectangle (a sprite mask or a scroll view's viewport), in the
    // same space as the corners.
    std::optional<Rect> clip;
    // kind text: the string is owned by its component and valid until the next frame.
    std::string_view text;
    float font_size = 0;  // pixels (interface) or world units (world items)
    enum class Align : std::uint8_t { left, center, right } align = Align::center;
    std::uint32_t object_id = 0;  // slot index of the drawing object, for tests and debugging
};

struct CameraView {
    Vec2 center;                  // world position of the camera
    float orthographic_size = 5;  // half the visible height in world units
    Rect viewport{0, 0, 1, 1};    // fraction of the screen the camera draws into
    Color background{0, 0, 0, 1};
};

struct DrawList {
    Vec2 screen_size;                  // pixels
    std::optional<CameraView> camera;  // the main camera; nothing of the world is drawn without one
    std::vector<DrawItem> world;       // back to front, world units
    std::vector<DrawItem> overlay;  // interface on top of the world, back to front, screen pixels
    void clear() {
        camera.reset();
        world.clear();
        overlay.clear();
    }
};

}  // namespace engine
