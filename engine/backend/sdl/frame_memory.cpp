/*
 * Decides whether a new frame would draw the same as the remembered one, by comparing window size,
 * screen size, camera and then both item lists in order. Remembering a frame copies its items and
 * gathers their texts in one string, which the comparison reads back by offset and length. A frame
 * has to be remembered before it can match, and forgetting makes the next comparison fail whatever
 * the frame holds.
 */
#include "engine/backend/sdl/frame_memory.h"

namespace engine {
namespace {

// Two absent rectangles are equal; an absent and a present one are not. Values are compared
// exactly, so the smallest move counts as a change.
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
    return a.kind == b.kind && a.sprite == b.sprite && a.color == b.color && a.flip_x == b.flip_x &&
           a.flip_y == b.flip_y && a.fill == b.fill && a.fill_amount == b.fill_amount &&
           a.fill_origin == b.fill_origin && a.fill_clockwise == b.fill_clockwise &&
           same_rect(a.clip, b.clip) && a.font_size == b.font_size && a.align == b.align;
}

}  // namespace

bool FrameMemory::same_items(const std::vector<DrawItem>& now,
                             const std::vector<Item>& before) const {
    if (now.size() != before.size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Item& old = before[i];
        // Lengths are compared first, so the text comparison below runs only on texts of equal
        // length.
        if (!same_look(now[i], old.item) || now[i].text.size() != old.text_size) return false;
        if (old.text_size > 0 && texts_.compare(old.text_offset, old.text_size, now[i].text) != 0)
            return false;
    }
    return true;
}

bool FrameMemory::same_as_last(const DrawList& frame, int pixel_width, int pixel_height) const {
    if (!valid_ || pixel_width != pixel_width_ || pixel_height != pixel_height_) return false;
    if (!(frame.screen_size == header_.screen_size) || !same_camera(frame.camera, header_.camera))
        return false;
    // Order matters within each list: the same items in another order may overlap differently and
    // count as a change.
    return same_items(frame.world, world_) && same_items(frame.overlay, overlay_);
}

void FrameMemory::remember(const DrawList& frame, int pixel_width, int pixel_height) {
    valid_ = true;
    pixel_width_ = pixel_width;
    pixel_height_ = pixel_height;
    // Only these two fields are copied; the items go to world_ and overlay_ instead.
    header_.screen_size = frame.screen_size;
    header_.camera = frame.camera;
    texts_.clear();
    auto keep = [&](const std::vector<DrawItem>& from, std::vector<Item>& to) {
        to.clear();
        for (const DrawItem& item : from) {
            // Offsets stay right when texts_ grows and moves its buffer, where pointers would not.
            // Texts "Score" and "10" are kept as offset 0, size 5 and offset 5, size 2.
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
