/*
 * Compares a frame's draw list with a copy of an earlier one to tell whether anything must be
 * painted again, and where. remember() stores the copy, and same_as_last() and changed_rect()
 * check a new frame against it item by item, in drawing order. Before the first remember(), or
 * after forget(), the answers are "different" and "the whole screen". Places are worked out with
 * the painter's own PixelMapping, so the rectangle found lies where the painter draws.
 */
#include "engine/backend/sdl/frame_memory.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/frame_painter.h"

namespace engine {
namespace {

// Two absent rectangles are equal; the first test also makes it enough to check only `a` before
// both are read.
bool same_rect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

bool same_camera(const std::optional<CameraView>& a, const std::optional<CameraView>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->center == b->center && a->orthographic_size == b->orthographic_size &&
           same_rect(a->viewport, b->viewport) && a->background == b->background;
}

// Everything of an item but its text (and the object it came from, which draws nothing).
bool same_look(const DrawItem& a, const DrawItem& b) {
    for (int i = 0; i < 4; ++i)
        if (!(a.corners[i] == b.corners[i])) return false;
    // A field of DrawItem that changes what is painted must be compared here, or a change to it
    // alone would leave the old picture on screen.
    return a.kind == b.kind && a.sprite == b.sprite && a.color == b.color && a.flip_x == b.flip_x &&
           a.flip_y == b.flip_y && a.fill == b.fill && a.fill_amount == b.fill_amount &&
           a.fill_origin == b.fill_origin && a.fill_clockwise == b.fill_clockwise &&
           same_rect(a.clip, b.clip) && a.font_size == b.font_size && a.align == b.align;
}

}  // namespace

bool FrameMemory::same_item(const DrawItem& now, const Item& before) const {
    // The lengths are compared first, so most changed texts are told apart without reading their
    // characters.
    if (!same_look(now, before.item) || now.text.size() != before.text_size) return false;
    return before.text_size == 0 ||
           texts_.compare(before.text_offset, before.text_size, now.text) == 0;
}

bool FrameMemory::same_items(const std::vector<DrawItem>& now,
                             const std::vector<Item>& before) const {
    if (now.size() != before.size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (!same_item(now[i], before[i])) return false;
    return true;
}

SDL_Rect FrameMemory::changed_rect(const DrawList& frame, int pixel_width, int pixel_height) const {
    const SDL_Rect whole{0, 0, std::max(pixel_width, 0), std::max(pixel_height, 0)};
    // Items are paired by index, so lists of different lengths cannot be matched up and everything
    // counts as changed.
    if (!valid_ || pixel_width != pixel_width_ || pixel_height != pixel_height_ ||
        pixel_width <= 0 || pixel_height <= 0 || !(frame.screen_size == header_.screen_size) ||
        !same_camera(frame.camera, header_.camera) || frame.world.size() != world_.size() ||
        frame.overlay.size() != overlay_.size())
        return whole;
    // The box starts inside out: when no item differs, right stays below left and the empty
    // rectangle is returned further down.
    float left = static_cast<float>(pixel_width), top = static_cast<float>(pixel_height);
    float right = 0, bottom = 0;
    bool text_changed = false;
    auto take = [&](const DrawItem& item, const PixelMapping& mapping) {
        for (const Vec2 corner : item.corners) {
            const Vec2 p = mapping.apply(corner);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    };
    auto compare = [&](const std::vector<DrawItem>& now, const std::vector<Item>& before,
                       const PixelMapping& mapping) {
        for (std::size_t i = 0; i < now.size(); ++i)
            if (!same_item(now[i], before[i])) {
                if (now[i].kind == DrawItem::Kind::text ||
                    before[i].item.kind == DrawItem::Kind::text)
                    text_changed = true;
                // Both places count: the new one has to be painted, and the old one has to show
                // again what the item covered.
                take(now[i], mapping);
                take(before[i].item, mapping);
            }
    };
    // Without a camera the painter draws no world items, so their changes show nowhere. The
    // cameras were found equal above, so one mapping serves the old and the new places.
    if (frame.camera)
        compare(frame.world, world_,
                PixelMapping::for_camera(*frame.camera, pixel_width, pixel_height));
    // The same fallback as in FramePainter::paint; the two must agree, or the rectangle would miss
    // what is drawn.
    const Vec2 layout =
        frame.screen_size.x > 0 && frame.screen_size.y > 0
            ? frame.screen_size
            : Vec2{static_cast<float>(pixel_width), static_cast<float>(pixel_height)};
    compare(frame.overlay, overlay_, PixelMapping::for_overlay(layout, pixel_width, pixel_height));
    if (text_changed) return whole;
    if (right < left || bottom < top) return {0, 0, 0, 0};
    // Smooth scaling reaches a pixel past a picture's edge; two pixels leave room for rounding.
    constexpr int spread = 2;
    // Rounded outwards, then grown and cut to the screen: edges at 10.4 and 20.2 give 10 - 2 = 8
    // and 21 + 2 = 23, a width of 15.
    const int x0 = std::max(static_cast<int>(std::floor(left)) - spread, 0);
    const int y0 = std::max(static_cast<int>(std::floor(top)) - spread, 0);
    const int x1 = std::min(static_cast<int>(std::ceil(right)) + spread, pixel_width);
    const int y1 = std::min(static_cast<int>(std::ceil(bottom)) + spread, pixel_height);
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

float share_of_screen(const SDL_Rect& area, int pixel_width, int pixel_height) {
    if (pixel_width <= 0 || pixel_height <= 0) return 1;
    // Multiplied as floats, so large sizes cannot overflow an int; 512 x 384 of 1024 x 768 gives
    // 0.25.
    return static_cast<float>(area.w) * static_cast<float>(area.h) /
           (static_cast<float>(pixel_width) * static_cast<float>(pixel_height));
}

// Stricter than changed_rect() in one case: world items are compared even when there is no camera
// to show them.
bool FrameMemory::same_as_last(const DrawList& frame, int pixel_width, int pixel_height) const {
    if (!valid_ || pixel_width != pixel_width_ || pixel_height != pixel_height_) return false;
    if (!(frame.screen_size == header_.screen_size) || !same_camera(frame.camera, header_.camera))
        return false;
    return same_items(frame.world, world_) && same_items(frame.overlay, overlay_);
}

// Overwrites the earlier copy, so any comparison with that frame has to come first.
void FrameMemory::remember(const DrawList& frame, int pixel_width, int pixel_height) {
    valid_ = true;
    pixel_width_ = pixel_width;
    pixel_height_ = pixel_height;
    header_.screen_size = frame.screen_size;
    header_.camera = frame.camera;
    // Cleared once, before both lists: world and overlay texts share this string, and their
    // offsets count from its start.
    texts_.clear();
    auto keep = [&](const std::vector<DrawItem>& from, std::vector<Item>& to) {
        to.clear();
        for (const DrawItem& item : from) {
            // The offset is taken before the text is appended: "ab" then "cde" are kept as offset
            // 0, size 2 and offset 2, size 3. Offsets stay right when the string moves as it
            // grows, which views into it would not.
            Item copy{item, texts_.size(), item.text.size()};
            texts_.append(item.text);
            copy.item.text = {};  // the view dies with its frame; the copy in texts_ stays
            to.push_back(copy);
        }
    };
    keep(frame.world, world_);
    keep(frame.overlay, overlay_);
}

}  // namespace engine
