#include "engine/backend/sdl/frame_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamping comes first because values outside 0 to 1 would not fit the byte. 0.5 becomes 127.5 and
// rounds to 128.
Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color sdl_color(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

float distance_between(Vec2 a, Vec2 b) {
    return (b - a).length();
}

// A zero vector has no direction and comes back as zero instead of dividing by zero.
Vec2 unit(Vec2 v) {
    const float length = v.length();
    return length > 0 ? v * (1.0f / length) : Vec2{};
}

// The pixel rectangle covering a target-space rectangle, cut to `bounds`; empty when they
// do not overlap.
std::optional<SDL_Rect> clip_pixels(const Rect& rect, const PixelMapping& mapping,
                                    const std::optional<SDL_Rect>& bounds) {
    const Vec2 a = mapping.apply({rect.x, rect.y});
    const Vec2 b = mapping.apply({rect.x + rect.width, rect.y + rect.height});
    // The mapping flips y, so the corners are sorted again here. Edges are rounded rather than
    // sizes, so two rectangles that share an edge meet without a gap or an overlap.
    const int left = static_cast<int>(std::lround(std::min(a.x, b.x)));
    const int right = static_cast<int>(std::lround(std::max(a.x, b.x)));
    const int top = static_cast<int>(std::lround(std::min(a.y, b.y)));
    const int bottom = static_cast<int>(std::lround(std::max(a.y, b.y)));
    SDL_Rect clip{left, top, right - left, bottom - top};
    if (bounds) {
        SDL_Rect cut;
        // An empty rectangle, not an empty optional: the latter means no clipping at all, and
        // would show an item that should be hidden.
        if (!SDL_IntersectRect(&clip, &*bounds, &cut)) return SDL_Rect{0, 0, 0, 0};
        clip = cut;
    }
    return clip;
}

bool same_clip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

// The viewport's height alone sets the scale, so a wider viewport shows more of the world instead
// of stretching it. With an 800x600 window, a full viewport, size 5 and center (0, 0), the scale
// is 600 / 10 = 60 and the origin (400, 300), so world point (1, 1) lands on pixel (460, 240).
PixelMapping PixelMapping::for_camera(const CameraView& camera, int pixel_width, int pixel_height) {
    const float viewport_x = camera.viewport.x * pixel_width;
    const float viewport_y = camera.viewport.y * pixel_height;
    const float viewport_w = camera.viewport.width * pixel_width;
    const float viewport_h = camera.viewport.height * pixel_height;
    // A size of zero or less would divide by zero or turn the picture over, so 1 is used in its
    // place.
    const float size = camera.orthographic_size > 0 ? camera.orthographic_size : 1.0f;
    const float scale = viewport_h / (2.0f * size);
    PixelMapping mapping;
    mapping.scale_x = scale;
    mapping.scale_y = scale;
    mapping.origin_x = viewport_x + viewport_w * 0.5f - camera.center.x * scale;
    // The viewport is measured from the bottom of the window and renderer pixels from the top,
    // hence the subtraction from the full height.
    mapping.origin_y = static_cast<float>(pixel_height) - (viewport_y + viewport_h * 0.5f) +
                       camera.center.y * scale;
    return mapping;
}

PixelMapping PixelMapping::for_overlay(Vec2 layout_size, int pixel_width, int pixel_height) {
    // The interface was laid out for the size the frame started with; when the window has
    // been resized since, stretch it for this one frame rather than misplace it.
    PixelMapping mapping;
    // A layout of 1024x768 in a window of 2048x768 gives scales 2 and 1. A layout side of zero
    // falls back to 1.
    mapping.scale_x = layout_size.x > 0 ? pixel_width / layout_size.x : 1.0f;
    mapping.scale_y = layout_size.y > 0 ? pixel_height / layout_size.y : 1.0f;
    // Interface point (0, 0) is the bottom-left corner of the window, and origin_x stays 0.
    mapping.origin_y = static_cast<float>(pixel_height);
    return mapping;
}

// Edges are rounded and the size is taken from them, so viewports that share an edge also share
// its pixel. In a window 600 pixels high, y 0 with height 0.5 gives bottom 0 and top 300, so the
// rectangle starts at row 300 and is 300 high: the lower half.
SDL_Rect viewport_pixels(const CameraView& camera, int pixel_width, int pixel_height) {
    const int left = static_cast<int>(std::lround(camera.viewport.x * pixel_width));
    const int right =
        static_cast<int>(std::lround((camera.viewport.x + camera.viewport.width) * pixel_width));
    const int bottom = static_cast<int>(std::lround(camera.viewport.y * pixel_height));
    const int top =
        static_cast<int>(std::lround((camera.viewport.y + camera.viewport.height) * pixel_height));
    return {left, pixel_height - top, right - left, top - bottom};
}

// Both caches are held by reference and the renderer by plain pointer, so all three must outlive
// the painter.
FramePainter::FramePainter(SDL_Renderer* renderer, SvgTextureCache& sprites, TextRenderer& texts)
    : renderer_(renderer), sprites_(sprites), texts_(texts) {}

void FramePainter::set_clip(const std::optional<SDL_Rect>& wanted) {
    // Painting a part: every clip is cut to it, and no clip is the part itself.
    std::optional<SDL_Rect> clip = wanted;
    if (only_) {
        if (clip) {
            SDL_Rect both{0, 0, 0, 0};
            if (!SDL_IntersectRect(&*clip, &*only_, &both)) both = {only_->x, only_->y, 0, 0};
            clip = both;
        } else {
            clip = only_;
        }
    }
    if (same_clip(clip, current_clip_)) return;
    flush();
    SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
    current_clip_ = clip;
}

namespace {
// The item's corners in renderer pixels.
std::array<Vec2, 4> pixel_corners(const DrawItem& item, const PixelMapping& mapping) {
    return {mapping.apply(item.corners[0]), mapping.apply(item.corners[1]),
            mapping.apply(item.corners[2]), mapping.apply(item.corners[3])};
}
// Whether the convex quad holds every corner of the rectangle (its edges included).
bool quad_covers(const std::array<Vec2, 4>& quad, const SDL_Rect& area) {
    const float left = static_cast<float>(area.x), top = static_cast<float>(area.y);
    const float right = left + static_cast<float>(area.w),
                bottom = top + static_cast<float>(area.h);
    constexpr float edge_tolerance = 0.01f;  // pixels
    for (const Vec2 point :
         {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}}) {
        bool left_of_some = false, right_of_some = false;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 from = quad[i];
            const Vec2 edge = quad[(i + 1) % 4] - from;
            const Vec2 to_point = point - from;
            const float side =
                (edge.x * to_point.y - edge.y * to_point.x) / std::max(edge.length(), 1e-6f);
            if (side > edge_tolerance) left_of_some = true;
            if (side < -edge_tolerance) right_of_some = true;
        }
        if (left_of_some && right_of_some) return false;  // outside one edge: not covered
    }
    return true;
}
// Whether the quad's bounding box meets the rectangle.
bool quad_meets(const std::array<Vec2, 4>& quad, const SDL_Rect& area) {
    float left = quad[0].x, right = quad[0].x, top = quad[0].y, bottom = quad[0].y;
    for (const Vec2 p : quad) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return right >= static_cast<float>(area.x) && left <= static_cast<float>(area.x + area.w) &&
           bottom >= static_cast<float>(area.y) && top <= static_cast<float>(area.y + area.h);
}
}  // namespace

bool FramePainter::screen_settled(int pixel_width, int pixel_height) {
    if (screen_width_ == 0) {
        screen_width_ = pixel_width;  // the first size is the one the game starts at
        screen_height_ = pixel_height;
        frames_at_screen_size_ = frames_until_settled;
    } else if (pixel_width != screen_width_ || pixel_height != screen_height_) {
        screen_width_ = pixel_width;
        screen_height_ = pixel_height;
        frames_at_screen_size_ = 0;
    } else if (frames_at_screen_size_ < frames_until_settled) {
        ++frames_at_screen_size_;
    }
    return frames_at_screen_size_ >= frames_until_settled;
}

void FramePainter::set_sampling(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, mode);
}

namespace {
// A sprite drawn as it is, all of it and at full strength: no clip, no fill, no fading.
bool drawn_whole(const DrawItem& item) {
    return item.kind == DrawItem::Kind::sprite && item.sprite != nullptr && !item.clip &&
           item.color.a >= 1 && item.fill == FillMethod::none;
}
}  // namespace

std::optional<std::size_t> FramePainter::screen_cover(const std::vector<DrawItem>& items,
                                                      const PixelMapping& mapping,
                                                      const SDL_Rect& screen) {
    // Copies round their target rectangle to whole pixels, which can leave an edge unpainted.
    if (copy_rectangles_) return std::nullopt;
    for (std::size_t i = items.size(); i-- > 0;) {
        const DrawItem& item = items[i];
        if (!drawn_whole(item)) continue;
        const std::array<Vec2, 4> corners = pixel_corners(item, mapping);
        if (!quad_covers(corners, screen)) continue;
        bool opaque = false;
        sprites_.texture_for(*item.sprite, distance_between(corners[0], corners[1]),
                             distance_between(corners[0], corners[3]), &opaque);
        if (opaque) return i;
    }
    return std::nullopt;
}

FramePainter::Backdrop FramePainter::backdrop_of(const DrawList& frame, const PixelMapping& mapping,
                                                 const SDL_Rect& viewport) const {
    if (frame.world.empty()) return {};
    const DrawItem& item = frame.world.front();
    if (!drawn_whole(item)) return {};
    const std::array<Vec2, 4> corners = pixel_corners(item, mapping);
    if (!quad_covers(corners, viewport)) return {};
    constexpr float along_the_pixels = 0.01f;
    return {true,
            std::abs(corners[0].y - corners[1].y) < along_the_pixels &&
                std::abs(corners[0].x - corners[3].x) < along_the_pixels,
            distance_between(corners[0], corners[1]), distance_between(corners[0], corners[3])};
}

namespace {
// Whether the picture, drawn at this size, lands pixel for pixel (to within one row or
// column): then sampling the nearest texel shows the same as filtering, at less cost.
bool lands_pixel_for_pixel(const TextureRegion& picture, float width, float height) {
    if (picture.texture == nullptr || picture.u0 != 0 || picture.v0 != 0 || picture.u1 != 1 ||
        picture.v1 != 1)
        return false;
    int texture_width = 0, texture_height = 0;
    SDL_QueryTexture(picture.texture, nullptr, nullptr, &texture_width, &texture_height);
    return std::abs(static_cast<float>(texture_width) - width) <= 1 &&
           std::abs(static_cast<float>(texture_height) - height) <= 1;
}
}  // namespace

void FramePainter::paint(const DrawList& frame, int pixel_width, int pixel_height,
                         const SDL_Rect* only) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    draw_calls_ = 0;
    current_clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    only_.reset();
    if (only != nullptr) {
        if (only->w <= 0 || only->h <= 0) return;
        only_ = *only;
    }

    // An opaque background over the whole viewport is the frame's first paint: clearing the
    // screen and filling the viewport under it would only cost the GPU two full-screen passes.
    const SDL_Rect whole_screen{0, 0, pixel_width, pixel_height};
    SDL_Rect viewport{0, 0, 0, 0};
    std::optional<PixelMapping> camera_mapping;
    Backdrop backdrop;
    bool background_hides_viewport = false;
    const Vec2 layout =
        frame.screen_size.x > 0 && frame.screen_size.y > 0
            ? frame.screen_size
            : Vec2{static_cast<float>(pixel_width), static_cast<float>(pixel_height)};
    const PixelMapping overlay = PixelMapping::for_overlay(layout, pixel_width, pixel_height);
    // An opaque interface picture over the whole screen (a loader screen) hides the world and
    // the interface before it: they are neither drawn nor their pictures asked for, so the
    // picture cache can let theirs go while the next scene's are made.
    const std::optional<std::size_t> cover = screen_cover(frame.overlay, overlay, whole_screen);
    sprites_.set_screen_cover(cover ? frame.overlay[*cover].sprite : nullptr);
    const std::size_t first_overlay = cover.value_or(0);
    // Every picture is found, and made if it is new, before anything is drawn: writing a new
    // picture into a shared page the frame has already drawn from would make a GPU driver
    // finish the frame's drawing so far first (14-30 ms each time with a software driver).
    if (frame.camera && !cover) {
        viewport = viewport_pixels(*frame.camera, pixel_width, pixel_height);
        if (viewport.w > 0 && viewport.h > 0) {
            camera_mapping = PixelMapping::for_camera(*frame.camera, pixel_width, pixel_height);
            backdrop = backdrop_of(frame, *camera_mapping, viewport);
            bool first_opaque = false;
            // What lies far outside the view has no picture: a long scene (the store's aisle)
            // holds only the pictures about its view, which are made before they come in.
            const SDL_Rect near{viewport.x - viewport.w / 2, viewport.y - viewport.h / 2,
                                viewport.w * 2, viewport.h * 2};
            find_pictures(frame.world, *camera_mapping, world_pictures_, 0, &near, &first_opaque,
                          backdrop.upright && screen_settled(pixel_width, pixel_height));
            // Copies round their target rectangle to whole pixels, which can leave an edge
            // unpainted: under them the clear stays.
            background_hides_viewport = backdrop.covers && first_opaque && !copy_rectangles_;
        }
    }
    find_pictures(frame.overlay, overlay, overlay_pictures_, first_overlay);

    if (!cover && (!background_hides_viewport || !SDL_RectEquals(&viewport, &whole_screen))) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        if (only_) {
            // A clear would ignore the clip and wipe what is kept outside it.
            set_clip(std::nullopt);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &*only_);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        } else {
            SDL_RenderClear(renderer_);
        }
    }
    if (camera_mapping) {
        if (!background_hides_viewport) {
            const SDL_Color background = sdl_color(frame.camera->background);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
            set_clip(std::nullopt);
            SDL_RenderFillRect(renderer_, &viewport);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        std::size_t first = 0;
        // Made to its size and drawn upright, the background is copied texel for pixel: a
        // software driver fills the screen so at a fraction of the cost of filtering it.
        const bool copied =
            backdrop.upright &&
            lands_pixel_for_pixel(world_pictures_[0], backdrop.width, backdrop.height);
        if (background_hides_viewport || copied) {
            SDL_Texture* background = world_pictures_[0].texture;
            // Hiding what is under it, it is written, not blended: a GPU's one pass over the
            // screen instead of a read and a write per pixel. (A scale mode, unlike a blend
            // mode, is not queued with the draw: SDL sets it at once, so the queue runs on
            // both sides of the copy.)
            if (background_hides_viewport) SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);
            if (copied) set_sampling(background, SDL_ScaleModeNearest);
            paint_item(frame.world[0], *camera_mapping, viewport, world_pictures_[0]);
            flush();
            if (background_hides_viewport) SDL_SetTextureBlendMode(background, SDL_BLENDMODE_BLEND);
            if (copied) set_sampling(background, SDL_ScaleModeLinear);
            first = 1;
        }
        for (std::size_t i = first; i < frame.world.size(); ++i)
            paint_item(frame.world[i], *camera_mapping, viewport, world_pictures_[i]);
    }
    for (std::size_t i = first_overlay; i < frame.overlay.size(); ++i)
        paint_item(frame.overlay[i], overlay, std::nullopt, overlay_pictures_[i]);
    flush();
    only_.reset();
    current_clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FramePainter::find_pictures(const std::vector<DrawItem>& items, const PixelMapping& mapping,
                                 std::vector<TextureRegion>& pictures, std::size_t first,
                                 const SDL_Rect* near, bool* first_opaque,
                                 bool first_to_the_pixel) {
    pictures.assign(items.size(), TextureRegion{});
    for (std::size_t i = first; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.kind != DrawItem::Kind::sprite || item.sprite == nullptr || !(item.color.a > 0))
            continue;
        const std::array<Vec2, 4> corners = pixel_corners(item, mapping);
        if (near != nullptr && !quad_meets(corners, *near)) continue;
        pictures[i] = sprites_.texture_for(*item.sprite, distance_between(corners[0], corners[1]),
                                           distance_between(corners[0], corners[3]),
                                           i == first ? first_opaque : nullptr,
                                           i == first && first_to_the_pixel);
    }
}

void FramePainter::paint_item(const DrawItem& item, const PixelMapping& mapping,
                              const std::optional<SDL_Rect>& bounds, const TextureRegion& picture) {
    if (!(item.color.a > 0)) return;
    std::optional<SDL_Rect> clip = bounds;
    if (item.clip) clip = clip_pixels(*item.clip, mapping, bounds);
    if (clip && (clip->w <= 0 || clip->h <= 0)) return;

    const std::array<Vec2, 4> corners = pixel_corners(item, mapping);
    // What lies wholly outside the view, or outside the part being painted, is left out (a
    // text may spill past its box, so it is always drawn, cut to them).
    if (item.kind != DrawItem::Kind::text &&
        ((bounds && !quad_meets(corners, *bounds)) || (only_ && !quad_meets(corners, *only_))))
        return;

    switch (item.kind) {
        case DrawItem::Kind::sprite: {
            if (picture.texture == nullptr) return;
            set_clip(clip);
            QuadShape shape = quad_shape_of(item, corners);
            limit_to_shown_part(shape, picture.shown.u0, picture.shown.v0, picture.shown.u1,
                                picture.shown.v1);
            build_quad_mesh(shape, mesh_);
            submit(picture, item.color);
            break;
        }
        case DrawItem::Kind::solid:
            set_clip(clip);
            build_quad_mesh(quad_shape_of(item, corners), mesh_);
            submit({}, item.color);
            break;
        case DrawItem::Kind::text:
            set_clip(clip);
            paint_text(item, corners, mapping);
            break;
    }
}

void FramePainter::paint_text(const DrawItem& item, const std::array<Vec2, 4>& corners,
                              const PixelMapping& mapping) {
    // Font sizes follow the vertical scale: world units through the camera, interface pixels
    // through the (normally 1:1) overlay stretch.
    const int font_pixels = static_cast<int>(std::lround(item.font_size * mapping.scale_y));
    const Vec2 across = corners[1] - corners[0];
    const Vec2 up = corners[3] - corners[0];
    const float box_width = across.length();
    const float box_height = up.length();
    const int wrap_width = static_cast<int>(std::floor(box_width));
    flush();  // rendering a text may free an older text's texture, which the run may hold
    const TextRenderer::Rendered text =
        texts_.render(item.text, font_pixels, wrap_width, item.align);
    if (text.texture == nullptr) return;

    const float width = static_cast<float>(text.width);
    const float height = static_cast<float>(text.height);
    float left = 0;
    if (item.align == DrawItem::Align::center)
        left = (box_width - width) * 0.5f;
    else if (item.align == DrawItem::Align::right)
        left = box_width - width;
    const float bottom = (box_height - height) * 0.5f;

    // Degenerate boxes (a text with no rectangle) still get upright axes.
    const Vec2 x_axis = box_width > 0 ? unit(across) : Vec2{1, 0};
    const Vec2 y_axis = box_height > 0 ? unit(up) : Vec2{0, -1};
    const Vec2 origin = corners[0] + x_axis * left + y_axis * bottom;
    QuadShape shape;
    shape.corners = {origin, origin + x_axis * width, origin + x_axis * width + y_axis * height,
                     origin + y_axis * height};
    build_quad_mesh(shape, mesh_);
    submit(whole_texture(text.texture), item.color);
}

void FramePainter::submit(const TextureRegion& picture, Color color) {
    if (mesh_.indices.empty()) return;
    const SDL_Color tint = sdl_color(color);
    // The mesh's texture coordinates run over the picture; on a shared page it is a part.
    const float u_span = picture.u1 - picture.u0, v_span = picture.v1 - picture.v0;
    // For a picture spanning u 0.25 to 0.5 of its page, a mesh value of 0.5 becomes 0.375. This
    // rewrites mesh_ in place, so a mesh can be submitted only once after it is built.
    for (MeshVertex& v : mesh_.vertices)
        v.uv = {picture.u0 + v.uv.x * u_span, picture.v0 + v.uv.y * v_span};
    if (picture.texture != nullptr && copy_rectangles_) {
        // Items waiting in the run belong underneath, so they are drawn before the copy. If the
        // copy is refused, the mesh goes on as triangles below.
        flush();
        if (copy_rectangle(picture.texture, tint)) return;
    }
    // Items go on screen in order, so only neighbours with the same texture share a call.
    if (picture.texture != run_texture_) flush();
    // Plain colour items have a null texture and form runs of their own.
    run_texture_ = picture.texture;
    // Mesh indices count from the mesh's first vertex, so they are shifted by the vertices already
    // in the run: after one quad of four, index 0 becomes 4. The tint is stored per vertex, which
    // lets items of different colours share a call.
    const int first = static_cast<int>(run_vertices_.size());
    for (const MeshVertex& v : mesh_.vertices)
        run_vertices_.push_back(SDL_Vertex{{v.position.x, v.position.y}, tint, {v.uv.x, v.uv.y}});
    for (const int index : mesh_.indices) run_indices_.push_back(first + index);
}

void FramePainter::flush() {
    if (!run_indices_.empty()) {
        SDL_RenderGeometry(renderer_, run_texture_, run_vertices_.data(),
                           static_cast<int>(run_vertices_.size()), run_indices_.data(),
                           static_cast<int>(run_indices_.size()));
        ++draw_calls_;
    }
    // Cleared vectors keep their memory, so later runs and frames seldom allocate.
    run_vertices_.clear();
    run_indices_.clear();
    run_texture_ = nullptr;
}

// Takes the mesh as submit left it, with page coordinates, and returns false before drawing
// anything when a copy cannot show it.
bool FramePainter::copy_rectangle(SDL_Texture* texture, SDL_Color tint) {
    if (mesh_.vertices.size() != 4) return false;  // a radial fan
    const MeshVertex& v0 = mesh_.vertices[0];  // corners in the order bottom-left, bottom-right,
    const MeshVertex& v1 = mesh_.vertices[1];  // top-right, top-left of the visible part
    const MeshVertex& v3 = mesh_.vertices[3];
    const Vec2 across = v1.position - v0.position;
    const Vec2 up = v3.position - v0.position;
    const float width = across.length();
    const float height = up.length();
    // Sides of half a pixel or less are left to the triangles.
    if (!(width > 0.5f && height > 0.5f)) return false;
    const Vec2 far_corner = mesh_.vertices[2].position;
    const Vec2 expected = v0.position + across + up;
    const float tolerance = 0.01f * std::max(width, height);
    // The dot product is width times height times the cosine of the angle, so this allows about
    // 0.6 degrees away from a right angle. The second test checks that the fourth corner completes
    // the parallelogram.
    if (std::fabs(across.x * up.x + across.y * up.y) > 0.01f * width * height ||
        (far_corner - expected).length() > tolerance)
        return false;  // skewed by its parents: only triangles can draw it

    int texture_width = 0, texture_height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &texture_width, &texture_height) != 0)
        return false;
    // A flipped item has its coordinates in descending order. They are sorted for the source
    // rectangle, and the flip is read from the original order further down.
    const float u0 = std::min(v0.uv.x, v1.uv.x), u1 = std::max(v0.uv.x, v1.uv.x);
    const float t0 = std::min(v0.uv.y, v3.uv.y), t1 = std::max(v0.uv.y, v3.uv.y);
    const int left = static_cast<int>(std::lround(u0 * texture_width));
    const int top = static_cast<int>(std::lround(t0 * texture_height));
    // Coordinates are fractions of the texture: 0.25 to 0.5 of 512 pixels gives left 128 and width
    // 128. A part that rounds to nothing still takes one pixel.
    const SDL_Rect source{left, top,
                          std::max(1, static_cast<int>(std::lround(u1 * texture_width)) - left),
                          std::max(1, static_cast<int>(std::lround(t1 * texture_height)) - top)};

    int flip = SDL_FLIP_NONE;
    if (v1.uv.x < v0.uv.x) flip ^= SDL_FLIP_HORIZONTAL;
    // Texture rows run downwards, so normally the top corner has the smaller value. The flips are
    // toggled, so a flipped picture on a mirrored quad cancels out.
    if (v3.uv.y > v0.uv.y) flip ^= SDL_FLIP_VERTICAL;
    // Upright, "up" turns counter-clockwise from "across" on screen; the other way round the
    // quad is mirrored (a negative scale), which a copy shows as a vertical flip.
    if (across.x * up.y - across.y * up.x > 0) flip ^= SDL_FLIP_VERTICAL;

    const Vec2 center = (v0.position + far_corner) * 0.5f;
    // SDL turns the copy about the target's center when no pivot is given, so the unturned
    // rectangle is placed around the quad's center.
    const SDL_FRect target{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
    // With y pointing down a positive angle is clockwise, as SDL expects: a bottom edge running
    // straight down the screen gives 90.
    const double degrees = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer_, texture, &source, &target, degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    ++draw_calls_;
    // The tint belongs to the texture, not to the call, and a shared page would carry it into its
    // next copy, so it is set back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

}  // namespace engine
