#pragma once
// Draws one DrawList with an SDL renderer: the camera's background inside its viewport
// (black around it), the world items through the camera, then the interface on top.
#include <array>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/quad_mesh.h"
#include "engine/backend/sdl/svg_texture_cache.h"
#include "engine/backend/sdl/text_renderer.h"
#include "engine/render/draw_list.h"

namespace engine {

// Target space (world units or interface pixels, y up) to renderer pixels (y down).
struct PixelMapping {
    float scale_x = 1, scale_y = 1;
    float origin_x = 0, origin_y = 0;  // renderer pixel of the target point (0, 0)
    Vec2 apply(Vec2 p) const { return {origin_x + p.x * scale_x, origin_y - p.y * scale_y}; }

    static PixelMapping for_camera(const CameraView& camera, int pixel_width, int pixel_height);
    static PixelMapping for_overlay(Vec2 layout_size, int pixel_width, int pixel_height);
};

// The camera's viewport in renderer pixels (SDL's top-left origin).
SDL_Rect viewport_pixels(const CameraView& camera, int pixel_width, int pixel_height);

class FramePainter {
  public:
    FramePainter(SDL_Renderer* renderer, SvgTextureCache& sprites, TextRenderer& texts);
    // Draw textured rectangles (turned or not) as texture copies instead of triangles.
    // SDL 2.26's software renderer shifts the picture on some triangles of large textures
    // (half of a full-screen background slides sideways), while its copies are exact.
    void set_copy_rectangles(bool on) { copy_rectangles_ = on; }
    void paint(const DrawList& frame, int pixel_width, int pixel_height);

  private:
    // Whether the frame's first world item is a fully opaque sprite over all of `area`.
    bool first_item_hides(const DrawList& frame, const PixelMapping& mapping, const SDL_Rect& area);
    void paint_item(const DrawItem& item, const PixelMapping& mapping,
                    const std::optional<SDL_Rect>& bounds);
    void paint_text(const DrawItem& item, const std::array<Vec2, 4>& corners,
                    const PixelMapping& mapping);
    void submit(SDL_Texture* texture, Color color);
    bool copy_rectangle(SDL_Texture* texture, SDL_Color tint);
    void set_clip(const std::optional<SDL_Rect>& clip);

    SDL_Renderer* renderer_;
    SvgTextureCache& sprites_;
    TextRenderer& texts_;
    QuadMesh mesh_;
    std::vector<SDL_Vertex> vertices_;
    std::optional<SDL_Rect> current_clip_;
    bool copy_rectangles_ = false;
};

}  // namespace engine
