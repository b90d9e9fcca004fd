// An opaque interface picture over the whole screen (a loader screen) hides everything
// before it: none of that is drawn, and once the next scene's pictures are prepared under
// it, the textures of what it hides are let go. A cover with see-through parts, or one
// short of the screen, hides nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/sdl/painter_rig.h"

namespace {

using engine::DrawItem;
using engine::DrawList;

constexpr int width = 40, height = 30;

DrawItem picture_at(const engine::Sprite& sprite, float left, float top, float right,
                    float bottom) {
    // Interface pixels run up from the bottom left.
    DrawItem item;
    item.sprite = &sprite;
    item.corners[0] = {left, height - bottom};
    item.corners[1] = {right, height - bottom};
    item.corners[2] = {right, height - top};
    item.corners[3] = {left, height - top};
    item.color = {1, 1, 1, 1};
    return item;
}

struct CoverCase {
    const char* name;
    const char* cover;  // "opaque" or "holes"
    float cover_right;  // of the screen's 40 pixels
    bool hides;
};

void PrintTo(const CoverCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(ScreenCover, HidesWhatIsBeforeItAndLetsItsTexturesGoForTheNextScene) {
    const CoverCase& c = GetParam();
    testing_support::PainterRig rig(width, height);
    auto& [target, sprites, texts, painter] = rig;
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    const engine::Sprite scene = target.write_svg(
        "scene.svg", width, height,
        R"(<rect width="40" height="30" fill="#ff0000"/><circle cx="20" cy="15" r="5"/>)");
    const engine::Sprite opaque = target.write_svg(
        "opaque.svg", width, height,
        R"(<rect width="40" height="30" fill="#2040c0"/><circle cx="20" cy="15" r="5" fill="#fff"/>)");
    const engine::Sprite holes = target.write_svg(
        "holes.svg", width, height, R"(<circle cx="20" cy="15" r="12" fill="#2040c0"/>)");
    const engine::Sprite next = target.write_svg(
        "next.svg", 10, 10, R"(<rect width="10" height="10" fill="#00ff00"/><circle r="2"/>)");

    DrawList frame;
    frame.screen_size = {width, height};
    frame.overlay.push_back(picture_at(scene, 0, 0, width, height));
    painter.paint(frame, width, height);
    sprites.end_frame();
    const int scene_rasters = sprites.rasterisation_count();
    ASSERT_EQ(scene_rasters, 1);

    // The loader comes over the scene and stays while the next scene's pictures are made.
    frame.overlay.push_back(
        picture_at(std::string(c.cover) == "opaque" ? opaque : holes, 0, 0, c.cover_right, height));
    for (int i = 0; i < 3; ++i) {
        painter.paint(frame, width, height);
        if (i > 0) sprites.prepare(next, 10, 10, false);
        sprites.end_frame();
    }
    const SDL_Color middle = target.pixel(20, 15), corner = target.pixel(width - 1, 0);
    EXPECT_EQ(corner.r > 200, !c.hides) << "the scene shows in the corner";
    EXPECT_GT(middle.b, 150);  // the cover's middle, not the scene's black spot
    // Asked for again, the scene's picture is made anew only when the cover let it go.
    ASSERT_NE(sprites.texture_for(scene, width, height).texture, nullptr);
    EXPECT_EQ(sprites.rasterisation_count(), scene_rasters + 2 + (c.hides ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenCover,
    ::testing::Values(CoverCase{"an opaque picture over the whole screen", "opaque", width, true},
                      CoverCase{"a picture with see-through parts", "holes", width, false},
                      CoverCase{"an opaque picture short of the screen", "opaque", width - 4,
                                false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
