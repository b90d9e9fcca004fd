// A frame painted only inside the rectangle round what changed, over the frame before it,
// gives the very picture a whole repaint gives: nothing stale is left outside the rectangle
// and nothing inside is drawn twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "engine/backend/sdl/frame_memory.h"
#include "tests/sdl/painter_rig.h"

namespace {

using engine::DrawItem;
using engine::DrawList;
using engine::Vec2;

constexpr int width = 80, height = 60;  // the camera shows 8 x 6 units: 10 pixels a unit

// Corners run counter-clockwise from the bottom left, y up, in world or interface units alike. A
// null sprite gives a solid quad; the white tint leaves a picture's own colours as they are.
DrawItem quad(const engine::Sprite* sprite, float x, float y, float w, float h) {
    DrawItem item;
    item.kind = sprite ? DrawItem::Kind::sprite : DrawItem::Kind::solid;
    item.sprite = sprite;
    item.corners[0] = {x, y};
    item.corners[1] = {x + w, y};
    item.corners[2] = {x + w, y + h};
    item.corners[3] = {x, y + h};
    item.color = {1, 1, 1, 1};
    return item;
}

// The draw items of a scene point at these sprites, so a Pictures must outlive every list made
// from it.
struct Pictures {
    engine::Sprite background, ball;
};

// A background, a ball and a half-see-through square in the world; two squares of the
// interface, one of them cut by a clip.
DrawList scene(const Pictures& p, float viewport_width = 1) {
    DrawList frame;
    frame.screen_size = {width, height};
    engine::CameraView camera;
    // The half height shrinks with the viewport's width, which keeps the view's shape true to its
    // pixels: at 0.5 it is 2 x 3 units on 40 x 60 pixels, starting 20 pixels in.
    camera.orthographic_size = 3 * viewport_width;
    camera.viewport = {(1 - viewport_width) / 2, 0, viewport_width, 1};
    camera.background = {0.2f, 0.8f, 0.2f, 1};
    frame.camera = camera;
    frame.world.push_back(quad(&p.background, -4, -3, 8, 6));
    frame.world.push_back(quad(&p.ball, -3, -2, 2, 2));
    // Half see-through and drawn after the ball: repainted without the background laid under it
    // again, it would blend with its own old colour and come out too strong.
    DrawItem glass = quad(nullptr, 0, -1, 2, 2);
    glass.color = {0, 0, 1, 0.5f};
    frame.world.push_back(glass);
    DrawItem label = quad(nullptr, 5, 5, 20, 10);
    label.color = {1, 1, 0, 1};
    frame.overlay.push_back(label);
    DrawItem cut = quad(nullptr, 50, 30, 20, 20);
    cut.color = {1, 0, 1, 1};
    cut.clip = engine::Rect{50, 30, 10, 20};
    frame.overlay.push_back(cut);
    return frame;
}

struct ChangeCase {
    const char* name;
    // Run on two separately built scenes, so it must give the same result each time. Items are
    // picked by index: world 0 background, 1 ball, 2 glass; overlay 0 label, 1 clipped square.
    std::function<void(DrawList&)> change;
    float viewport_width = 1;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class PartialRepaint : public ::testing::TestWithParam<ChangeCase> {
  protected:
    // SDL reads this hint when a texture is created and keeps it for the whole process, so it is
    // set before the test body makes its painters.
    void SetUp() override { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }
};

// The base is built first, so the target is there when the pictures are written to it.
struct Painting : testing_support::PainterRig {
    Painting(const std::string& background_svg, const std::string& ball_svg)
        : PainterRig(width, height),
          pictures{target.write_svg("bg.svg", 80, 60, background_svg),
                   target.write_svg("ball.svg", 20, 20, ball_svg)} {}
    Pictures pictures;
};

TEST_P(PartialRepaint, GivesTheSamePictureAsAWholeRepaint) {
    const ChangeCase& c = GetParam();
    const std::string background =
        R"(<rect width="80" height="60" fill="#c08040"/><rect x="10" y="10" width="30" height="20" fill="#4060a0"/>)";
    const std::string ball = R"(<circle cx="10" cy="10" r="9" fill="#e02020"/>)";
    Painting partly(background, ball), wholly(background, ball);

    const DrawList before = scene(partly.pictures, c.viewport_width);
    partly.painter.paint(before, width, height);
    engine::FrameMemory memory;
    // Without a remembered frame the changed rectangle would be the whole screen.
    memory.remember(before, width, height);

    DrawList after = scene(partly.pictures, c.viewport_width);
    c.change(after);
    const SDL_Rect changed = memory.changed_rect(after, width, height);
    // An empty or full rectangle would leave nothing of the partial path to compare.
    ASSERT_GT(changed.w * changed.h, 0);
    ASSERT_LT(changed.w * changed.h, width * height) << "the case changes only a part";
    // Relies on the target still holding the first frame: outside the rectangle those pixels are
    // the result.
    partly.painter.paint(after, width, height, &changed);

    // Built again from the other rig's own sprites. That rig never paints the earlier scene, so
    // nothing stale can be in the reference picture.
    DrawList same_after = scene(wholly.pictures, c.viewport_width);
    c.change(same_after);
    wholly.painter.paint(same_after, width, height);

    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const SDL_Color a = partly.target.pixel(x, y), b = wholly.target.pixel(x, y);
            // One step a channel is allowed for rounding.
            if (std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1) {
                // Every differing pixel is counted, but only the first five are reported.
                if (differing++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(a.r) << " "
                                  << int(a.g) << " " << int(a.b) << " against " << int(b.r) << " "
                                  << int(b.g) << " " << int(b.b);
            }
        }
    EXPECT_EQ(differing, 0);
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , PartialRepaint,
    ::testing::Values(ChangeCase{"a_ball_rolls_over_the_background",
                                 [](DrawList& f) {
                                     // From pixels 10-30 to 25-45 across: the old place must be
                                     // covered by background again, and the new one reaches under
                                     // the glass, which starts at 40.
                                     for (Vec2& corner : f.world[1].corners) corner.x += 1.5f;
                                 }},
                      ChangeCase{"the_glass_over_the_ball_changes_colour",
                                 [](DrawList& f) {
                                     f.world[2].color = {1, 0, 0, 0.5f};
                                 }},
                      ChangeCase{"the_ball_fades", [](DrawList& f) { f.world[1].color.a = 0.3f; }},
                      ChangeCase{"a_clipped_square_shows_more",
                                 [](DrawList& f) {
                                     // The corners stay put and only the clip differs, yet the
                                     // rectangle must reach x 70 rather than 60.
                                     f.overlay[1].clip = engine::Rect{50, 30, 20, 20};
                                 }},
                      ChangeCase{"an_interface_square_moves",
                                 [](DrawList& f) {
                                     // Rows 45-55 become 33-43; grown by two, the rectangle spans
                                     // rows 31-57.
                                     for (Vec2& corner : f.overlay[0].corners) corner.y += 12;
                                 }},
                      // The camera shows the middle half of the screen: black bars either side.
                      ChangeCase{"a_ball_rolls_in_a_letterboxed_view",
                                 [](DrawList& f) {
                                     for (Vec2& corner : f.world[1].corners) corner.y += 1;
                                 },
                                 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
