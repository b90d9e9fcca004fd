#include "engine/backend/sdl/shelf_packer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int row_rounding = 8;

int rounded_up(int value) {
    return (value + row_rounding - 1) / row_rounding * row_rounding;
}

// Whether a rectangle this tall may sit on a shelf that tall without wasting much of it: a
// picture one size step smaller (1.25x) still shares its shelf.
bool suits(int shelf_height, int height) {
    return shelf_height >= height && shelf_height <= height + height / 3 + row_rounding;
}

}  // namespace

std::optional<int> ShelfPacker::take_from(Shelf& shelf, int width, int side) {
    // The narrowest gap that holds it, so that wide gaps stay for wide pictures.
    auto best = shelf.gaps.end();
    for (auto gap = shelf.gaps.begin(); gap != shelf.gaps.end(); ++gap)
        if (gap->width >= width && (best == shelf.gaps.end() || gap->width < best->width))
            best = gap;
    if (best != shelf.gaps.end()) {
        const int x = best->x;
        best->x += width;
        best->width -= width;
        if (best->width == 0) shelf.gaps.erase(best);
        return x;
    }
    if (side - shelf.end < width) return std::nullopt;
    const int x = shelf.end;
    shelf.end += width;
    return x;
}

std::optional<PackedRect> ShelfPacker::place(int width, int height) {
    if (width <= 0 || height <= 0 || width > side_ || height > side_) return std::nullopt;
    auto placed_on = [&](Shelf& shelf, int x) {
        ++shelf.placed;
        ++placed_;
        return PackedRect{x, shelf.y, width, height};
    };

    // The shortest shelf that suits it and has room.
    std::vector<Shelf*> suitable;
    for (Shelf& shelf : shelves_)
        if (suits(shelf.height, height)) suitable.push_back(&shelf);
    std::sort(suitable.begin(), suitable.end(),
              [](const Shelf* a, const Shelf* b) { return a->height < b->height; });
    for (Shelf* shelf : suitable)
        if (std::optional<int> x = take_from(*shelf, width, side_)) return placed_on(*shelf, *x);

    // A new shelf below the others.
    const int rows = std::min(rounded_up(height), side_ - rows_used_);
    if (rows >= height) {
        shelves_.push_back(Shelf{rows_used_, rows, 0, {}, 0});
        rows_used_ += rows;
        return placed_on(shelves_.back(), *take_from(shelves_.back(), width, side_));
    }

    // Last, any empty shelf tall enough, whatever it was made for.
    for (Shelf& shelf : shelves_)
        if (shelf.placed == 0 && shelf.height >= height)
            return placed_on(shelf, *take_from(shelf, width, side_));
    return std::nullopt;
}

void ShelfPacker::release(const PackedRect& rect) {
    auto shelf = std::find_if(shelves_.begin(), shelves_.end(),
                              [&](const Shelf& s) { return s.y == rect.y; });
    if (shelf == shelves_.end() || shelf->placed == 0) return;
    --shelf->placed;
    --placed_;
    if (shelf->placed == 0) {
        shelf->end = 0;
        shelf->gaps.clear();
        drop_empty_bottom_shelves();
        return;
    }

    // Back into the gaps, merged with the gaps beside it.
    auto next = std::find_if(shelf->gaps.begin(), shelf->gaps.end(),
                             [&](const Gap& g) { return g.x > rect.x; });
    auto gap = shelf->gaps.insert(next, Gap{rect.x, rect.width});
    if (auto after = std::next(gap);
        after != shelf->gaps.end() && gap->x + gap->width == after->x) {
        gap->width += after->width;
        shelf->gaps.erase(after);
    }
    if (gap != shelf->gaps.begin()) {
        auto before = std::prev(gap);
        if (before->x + before->width == gap->x) {
            before->width += gap->width;
            gap = std::prev(shelf->gaps.erase(gap));
        }
    }
    // A gap that reaches the shelf's end gives its columns back to the end.
    if (gap->x + gap->width == shelf->end) {
        shelf->end = gap->x;
        shelf->gaps.erase(gap);
    }
}

void ShelfPacker::drop_empty_bottom_shelves() {
    while (!shelves_.empty() && shelves_.back().placed == 0) {
        rows_used_ = shelves_.back().y;
        shelves_.pop_back();
    }
}

}  // namespace engine
