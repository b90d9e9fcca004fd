// The share of the screen a frame changes: one rectangle round what differs from the frame
// before, the old places included; the whole screen when nothing can be compared.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/backend/sdl/frame_memory.h"

namespace {

using engine::DrawItem;
using engine::DrawList;

constexpr int side = 100;  // the screen, in pixels and in interface units

// An interface square of 10 pixels with its bottom-left corner at (x, y).
DrawItem square(float x, float y) {
    DrawItem item;
    item.kind = DrawItem::Kind::solid;
    item.corners[0] = {x, y};
    item.corners[1] = {x + 10, y};
    item.corners[2] = {x + 10, y + 10};
    item.corners[3] = {x, y + 10};
    return item;
}

DrawList two_squares() {
    DrawList frame;
    frame.screen_size = {side, side};
    frame.overlay = {square(0, 0), square(50, 50)};
    return frame;
}

struct ChangeCase {
    const char* name;
    std::function<void(DrawList&, int& width)> change;
    float share;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class ChangedShare : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedShare, IsTheRectangleRoundWhatChanged) {
    engine::FrameMemory memory;
    const DrawList before = two_squares();
    EXPECT_FLOAT_EQ(memory.changed_share(before, side, side), 1) << "nothing to compare with";
    memory.remember(before, side, side);

    DrawList now = two_squares();
    int width = side;
    GetParam().change(now, width);
    EXPECT_FLOAT_EQ(memory.changed_share(now, width, side), GetParam().share);
}

INSTANTIATE_TEST_SUITE_P(
    , ChangedShare,
    ::testing::Values(
        ChangeCase{"nothing", [](DrawList&, int&) {}, 0},
        ChangeCase{"colour_in_place", [](DrawList& f, int&) { f.overlay[1].color.g = 0; }, 0.01f},
        // From x 0-10 to x 20-30: the rectangle holds both places, 30 x 10 pixels.
        ChangeCase{"moved", [](DrawList& f, int&) { f.overlay[0] = square(20, 0); }, 0.03f},
        // Both squares, far apart: one rectangle from (0, 0) to (60, 60).
        ChangeCase{"two_apart",
                   [](DrawList& f, int&) {
                       f.overlay[0].color.r = 0;
                       f.overlay[1].color.r = 0;
                   },
                   0.36f},
        ChangeCase{"partly_off_screen", [](DrawList& f, int&) { f.overlay[1] = square(95, 50); },
                   (100 - 50) * 10 / 10000.0f},
        ChangeCase{"an_item_more", [](DrawList& f, int&) { f.overlay.push_back(square(5, 5)); }, 1},
        ChangeCase{"window_resized", [](DrawList&, int& width) { width = 120; }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
