#pragma once
// Draws one DrawList with an SDL renderer: the camera's background inside its viewport
// (black around it), the world items through the camera, then the interface on top.
// Neighbouring items drawn from the same texture (a shared page of small pictures, or
// plain colour) go to the renderer as one run of triangles.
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
    // `only`, when given, limits the painting to that rectangle of the target (every item
    // still drawn, cut to it): the rest of the target keeps what it holds.
    void paint(const DrawList& frame, int pixel_width, int pixel_height,
               const SDL_Rect* only = nullptr);
    // Draw calls the last paint() made (geometry runs and copies; clears and fills aside).
    int draw_calls() const { return draw_calls_; }

  private:
    // The frame's first world item, when it is a sprite drawn whole (no clip, no fill, full
    // alpha) over all of the viewport: a background, which may hide what is under it.
    struct Backdrop {
        bool covers = false;
        bool upright = false;         // its edges run along the pixels
        float width = 0, height = 0;  // on screen, in pixels
    };
    Backdrop backdrop_of(const DrawList& frame, const PixelMapping& mapping,
                         const SDL_Rect& viewport) const;
    // The last of the items that is an opaque picture drawn whole over all of `screen`:
    // nothing before it shows.
    std::optional<std::size_t> screen_cover(const std::vector<DrawItem>& items,
                                            const PixelMapping& mapping, const SDL_Rect& screen);
    // The picture of each sprite item from `first` on that meets `near` when given (none for
    // the others and those before), in the items' order; `first_opaque`, when given, learns
    // whether the first item's picture is fully opaque, and `first_to_the_pixel` asks for it
    // at just its size.
    void find_pictures(const std::vector<DrawItem>& items, const PixelMapping& mapping,
                       std::vector<TextureRegion>& pictures, std::size_t first = 0,
                       const SDL_Rect* near = nullptr, bool* first_opaque = nullptr,
                       bool first_to_the_pixel = false);
    void paint_item(const DrawItem& item, const PixelMapping& mapping,
                    const std::optional<SDL_Rect>& bounds, const TextureRegion& picture);
    void paint_text(const DrawItem& item, const std::array<Vec2, 4>& corners,
                    const PixelMapping& mapping);
    // Adds the mesh to the current run of one texture, or draws it at once as a copy.
    void submit(const TextureRegion& picture, Color color);
    // Draws the current run in one call.
    void flush();
    bool copy_rectangle(SDL_Texture* texture, SDL_Color tint);
    void set_clip(const std::optional<SDL_Rect>& clip);
    // Whether the screen has kept its size for a while (from the first frame on, until it
    // changes): a background is made to the pixel only then, or a window dragged larger
    // would have a raster made for every size it passes through.
    bool screen_settled(int pixel_width, int pixel_height);
    // Runs what is queued, then sets how the texture is sampled from.
    void set_sampling(SDL_Texture* texture, SDL_ScaleMode mode);

    SDL_Renderer* renderer_;
    SvgTextureCache& sprites_;
    TextRenderer& texts_;
    QuadMesh mesh_;
    std::vector<TextureRegion> world_pictures_, overlay_pictures_;
    SDL_Texture* run_texture_ = nullptr;
    std::vector<SDL_Vertex> run_vertices_;
    std::vector<int> run_indices_;
    std::optional<SDL_Rect> current_clip_;
    std::optional<SDL_Rect> only_;  // the part being painted, when not all of it
    bool copy_rectangles_ = false;
    int draw_calls_ = 0;
    static constexpr int frames_until_settled = 30;
    int screen_width_ = 0, screen_height_ = 0;
    int frames_at_screen_size_ = 0;
};

}  // namespace engine
