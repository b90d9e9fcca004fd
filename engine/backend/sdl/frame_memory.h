#pragma once
// Remembers the last frame that was shown, so that a frame identical to it need not be
// painted again: a still scene then costs next to nothing between frames.
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class FrameMemory {
  public:
    // True when `frame` draws exactly what the remembered frame drew.
    bool same_as_last(const DrawList& frame, int pixel_width, int pixel_height) const;
    void remember(const DrawList& frame, int pixel_width, int pixel_height);
    // The share of the screen (0 to 1) inside one rectangle round everything `frame` draws
    // differently from the remembered frame, the old places included: what a painter that
    // repaints only the changes would repaint. 1 when the screen, the camera or the number
    // of items changed.
    float changed_share(const DrawList& frame, int pixel_width, int pixel_height) const;
    // The window's pixels were lost (uncovered, resized, renderer reset): paint the next one.
    void forget() { valid_ = false; }

  private:
    // A draw item with its text copied: the item's view is only valid for its frame.
    struct Item {
        DrawItem item;
        std::size_t text_offset = 0;
        std::size_t text_size = 0;
    };
    bool same_item(const DrawItem& now, const Item& before) const;
    bool same_items(const std::vector<DrawItem>& now, const std::vector<Item>& before) const;

    bool valid_ = false;
    int pixel_width_ = 0, pixel_height_ = 0;
    DrawList header_;  // screen size and camera; its item lists stay empty
    std::vector<Item> world_;
    std::vector<Item> overlay_;
    std::string texts_;
};

}  // namespace engine
