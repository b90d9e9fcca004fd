#pragma once
// Places rectangles in a square page, row by row ("shelves"), and takes them back, so that
// many small pictures can share one texture. Pure geometry, no SDL.
//
// A shelf is as tall as the first rectangle it got (rounded up a little, so that pictures one
// size step apart share it); later ones go into the shortest shelf they fit, at its right
// end or into a gap left by one taken back. A rectangle taken back at a shelf's end shortens
// the shelf, and empty shelves at the bottom of the page give their rows back.
#include <optional>
#include <vector>

namespace engine {

struct PackedRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class ShelfPacker {
  public:
    explicit ShelfPacker(int side) : side_(side) {}

    // Where a rectangle of this size goes, or nothing when the page has no room for it.
    std::optional<PackedRect> place(int width, int height);
    // Gives back a rectangle place() returned.
    void release(const PackedRect& rect);

    bool empty() const { return placed_ == 0; }
    int placed() const { return placed_; }
    // Rows of the page below the last shelf still in use (for tests and packing decisions).
    int rows_used() const { return rows_used_; }

  private:
    struct Gap {
        int x, width;
    };
    struct Shelf {
        int y, height;
        int end = 0;            // the columns from end to the page's edge are free
        std::vector<Gap> gaps;  // freed columns left of end, in order, never touching
        int placed = 0;
    };
    static std::optional<int> take_from(Shelf& shelf, int width, int side);
    void drop_empty_bottom_shelves();

    int side_;
    std::vector<Shelf> shelves_;  // top to bottom
    int rows_used_ = 0;
    int placed_ = 0;
};

}  // namespace engine
