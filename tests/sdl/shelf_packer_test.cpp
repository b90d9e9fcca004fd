// Rectangles placed on a page never overlap and never leave it; room given back is used
// again, and a page given everything back is empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/backend/sdl/shelf_packer.h"

namespace {

using engine::PackedRect;
using engine::ShelfPacker;

// The comparisons are strict, so rectangles that merely touch do not overlap: one at x 0 with
// width 50 and one at x 50 give 50 < 50, which is false.
bool overlap(const PackedRect& a, const PackedRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Fills a page with random sizes, gives half back, fills it again and then empties it. The seed is
// fixed, so a failure can be repeated with the same standard library.
TEST(ShelfPacker, FillsAPageWithoutOverlapsAndTakesEverythingBack) {
    constexpr int side = 512;
    ShelfPacker packer(side);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(3, 110);
    std::vector<PackedRect> placed;
    long area = 0;
    // Refusals are counted in total, not in a row. A large picture may be refused while smaller
    // ones still fit, so filling goes on until 50 have been turned down.
    for (int refused = 0; refused < 50;) {
        const int w = length(random), h = length(random);
        const auto rect = packer.place(w, h);
        if (!rect) {
            ++refused;
            continue;
        }
        ASSERT_EQ(rect->width, w);
        ASSERT_EQ(rect->height, h);
        ASSERT_GE(rect->x, 0);
        ASSERT_GE(rect->y, 0);
        ASSERT_LE(rect->x + w, side);
        ASSERT_LE(rect->y + h, side);
        for (const PackedRect& other : placed) ASSERT_FALSE(overlap(*rect, other));
        placed.push_back(*rect);
        area += static_cast<long>(w) * h;
    }
    EXPECT_EQ(packer.placed(), static_cast<int>(placed.size()));
    // Shelves waste the rows above shorter pictures, but most of the page is still used.
    EXPECT_GT(area, side * side / 2);

    // Half given back in a shuffled order, then the page filled again: still no overlaps.
    std::shuffle(placed.begin(), placed.end(), random);
    // Rounds down: of 41 placed, 20 stay and 21 are released.
    const std::size_t kept = placed.size() / 2;
    for (std::size_t i = kept; i < placed.size(); ++i) packer.release(placed[i]);
    // The released rectangles must leave the list before the refill, or a new picture that rightly
    // takes their room would be reported as an overlap.
    placed.resize(kept);
    int placed_again = 0;
    for (int refused = 0; refused < 50;) {
        // C++ leaves open which argument is drawn first, so width and height may swap between
        // compilers. The checks here hold either way.
        const auto rect = packer.place(length(random), length(random));
        if (!rect) {
            ++refused;
            continue;
        }
        for (const PackedRect& other : placed) ASSERT_FALSE(overlap(*rect, other));
        placed.push_back(*rect);
        ++placed_again;
    }
    EXPECT_GT(placed_again, 0);

    for (const PackedRect& rect : placed) packer.release(rect);
    EXPECT_TRUE(packer.empty());
    EXPECT_EQ(packer.rows_used(), 0);
    // A picture as large as the page fits only if no shelf is left behind.
    const auto whole = packer.place(side, side);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->x, 0);
    EXPECT_EQ(whole->y, 0);
}

// One story on a page 300 wide and high: place the sizes, release some, ask for one more and see
// where it lands.
struct ReuseCase {
    const char* name;
    std::vector<PackedRect> sizes;  // placed in order (only width and height are read)
    std::vector<int> released;      // indices into the placed ones
    PackedRect next;                // the size asked for next
    int expected_x, expected_y;
};

TEST(ShelfPacker, UsesRoomGivenBack) {
    // The numbers leave one right answer. Four pictures of 50 fill x 0 to 200; releasing the
    // middle two must give one gap of 100 at x 50, and without joining the next would go to x 200.
    // An emptied bottom shelf must shrink the page from 140 rows to 40, since 140 + 200 is over
    // 300. In the last case 290 rows are taken, so a height of 20 cannot open a shelf and goes
    // into the emptied one at y 0.
    const ReuseCase cases[] = {
        {"a gap in a shelf",
         {{0, 0, 50, 40}, {0, 0, 50, 40}, {0, 0, 50, 40}},
         {1},
         {0, 0, 40, 40},
         50,
         0},
        {"a gap joins the gap before it",
         {{0, 0, 50, 40}, {0, 0, 50, 40}, {0, 0, 50, 40}, {0, 0, 50, 40}},
         {1, 2},
         {0, 0, 100, 40},
         50,
         0},
        {"a gap joins the gap after it",
         {{0, 0, 50, 40}, {0, 0, 50, 40}, {0, 0, 50, 40}, {0, 0, 50, 40}},
         {2, 1},
         {0, 0, 100, 40},
         50,
         0},
        {"a gap at the shelf's end shortens it",
         {{0, 0, 50, 40}, {0, 0, 200, 40}},
         {1},
         {0, 0, 250, 40},
         50,
         0},
        {"a shorter picture takes the shelf of a taller one",
         {{0, 0, 50, 40}},
         {},
         {0, 0, 50, 32},
         50,
         0},
        {"a much shorter picture opens a shelf of its own",
         {{0, 0, 50, 40}},
         {},
         {0, 0, 50, 10},
         0,
         40},
        {"an emptied bottom shelf gives its rows back",
         {{0, 0, 50, 40}, {0, 0, 50, 100}},
         {1},
         {0, 0, 50, 200},
         0,
         40},
        {"an emptied middle shelf serves any picture it can hold once the page is full",
         {{0, 0, 300, 100}, {0, 0, 300, 150}, {0, 0, 300, 40}},
         {0},
         {0, 0, 300, 20},
         0,
         0},
    };
    for (const ReuseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShelfPacker packer(300);
        std::vector<PackedRect> placed;
        for (const PackedRect& size : c.sizes) {
            const auto rect = packer.place(size.width, size.height);
            ASSERT_TRUE(rect.has_value());
            placed.push_back(*rect);
        }
        // Released in the order listed, which matters: {1, 2} joins a gap to the one before it,
        // {2, 1} to the one after it.
        for (int index : c.released) packer.release(placed[static_cast<std::size_t>(index)]);
        const auto next = packer.place(c.next.width, c.next.height);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->x, c.expected_x);
        EXPECT_EQ(next->y, c.expected_y);
    }
}

// Empty and negative sizes are refused as well as those longer than the side. A full page refuses
// even one pixel, and refusals leave the count of placed pictures alone.
TEST(ShelfPacker, RefusesWhatCannotFit) {
    ShelfPacker packer(64);
    EXPECT_FALSE(packer.place(0, 10).has_value());
    EXPECT_FALSE(packer.place(10, -1).has_value());
    EXPECT_FALSE(packer.place(65, 10).has_value());
    EXPECT_FALSE(packer.place(10, 65).has_value());
    ASSERT_TRUE(packer.place(64, 64).has_value());
    EXPECT_FALSE(packer.place(1, 1).has_value());
    EXPECT_EQ(packer.placed(), 1);
}

}  // namespace
