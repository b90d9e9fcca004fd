#pragma once
// Remembers the last frame that was shown, so that a frame identical to it need not be
// painted again: a still scene then costs next to nothing between frames.
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/draw_list.h"

namespace engine {

// The share (0 to 1) of a screen of that many pixels that `area` covers; 1 on an empty screen.
float share_of_screen(const SDL_Rect& area, int pixel_width, int pixel_height);

class FrameMemory {
  public:
    // True when `frame` draws exactly what the remembered frame drew.
    bool same_as_last(const DrawList& frame, int pixel_width, int pixel_height) const;
    void remember(const DrawList& frame, int pixel_width, int pixel_height);
    // One rectangle of whole pixels round everything `frame` draws differently from the
    // remembered frame, the old places included, grown by the pixels smooth scaling may
    // spread an edge into: repainting it alone turns the remembered frame into `frame`.
    // The whole screen when the screen, the camera, the number of items or a text changed
    // (a text may spill past its box); empty (w = 0) when nothing did.
    SDL_Rect changed_rect(const DrawList& frame, int pixel_width, int pixel_height) const;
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
