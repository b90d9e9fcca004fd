// What a frame changes: one rectangle round what differs from the frame before, the old places
// included and grown by two pixels; the whole screen when nothing can be compared or a text
// changed.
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
    SDL_Rect rect;  // pixels, y down
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class ChangedRect : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedRect, HoldsWhatChangedGrownByTwoPixels) {
    engine::FrameMemory memory;
    const DrawList before = two_squares();
    EXPECT_FLOAT_EQ(engine::share_of_screen(memory.changed_rect(before, side, side), side, side), 1)
        << "nothing to compare with";
    memory.remember(before, side, side);

    DrawList now = two_squares();
    int width = side;
    GetParam().change(now, width);
    const SDL_Rect got = memory.changed_rect(now, width, side);
    const SDL_Rect& want = GetParam().rect;
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.w, want.w);
    EXPECT_EQ(got.h, want.h);
    EXPECT_FLOAT_EQ(engine::share_of_screen(got, width, side),
                    static_cast<float>(want.w * want.h) / static_cast<float>(width * side));
}

// Squares: the first at x 0-10, rows 90-100 from the top; the second at x 50-60, rows 40-50.
INSTANTIATE_TEST_SUITE_P(
    , ChangedRect,
    ::testing::Values(
        ChangeCase{"nothing", [](DrawList&, int&) {}, {0, 0, 0, 0}},
        ChangeCase{"colour_in_place",
                   [](DrawList& f, int&) { f.overlay[1].color.g = 0; },
                   {48, 38, 14, 14}},
        // From x 0-10 to x 20-30: the rectangle holds both places, cut at the screen's edges.
        ChangeCase{
            "moved", [](DrawList& f, int&) { f.overlay[0] = square(20, 0); }, {0, 88, 32, 12}},
        ChangeCase{"two_apart",
                   [](DrawList& f, int&) {
                       f.overlay[0].color.r = 0;
                       f.overlay[1].color.r = 0;
                   },
                   {0, 38, 62, 62}},
        ChangeCase{"partly_off_screen",
                   [](DrawList& f, int&) { f.overlay[1] = square(95, 50); },
                   {48, 38, 52, 14}},
        ChangeCase{"a_text_changed",
                   [](DrawList& f, int&) {
                       f.overlay[1].kind = DrawItem::Kind::text;
                       f.overlay[1].text = "3";
                   },
                   {0, 0, side, side}},
        ChangeCase{"an_item_more",
                   [](DrawList& f, int&) { f.overlay.push_back(square(5, 5)); },
                   {0, 0, side, side}},
        ChangeCase{
            "window_resized", [](DrawList&, int& width) { width = 120; }, {0, 0, 120, side}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
