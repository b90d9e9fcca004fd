// The painter leaves out the clear and the camera's fill only under an opaque picture that
// covers the camera's whole viewport; whatever it decides, nothing of the previous frame may
// show and the camera colour stays wherever the first picture lets it through.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/sdl/frame_painter.h"
#include "tests/sdl/software_target.h"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::DrawList;
using engine::Rect;
using engine::Vec2;

constexpr int width = 64, height = 48;
// The camera shows 4.8 units over 48 pixels: 10 pixels a unit, the origin in the middle.
constexpr float half_width = 3.2f, half_height = 2.4f;

struct Probe {
    int x, y;  // pixels from the top left
    SDL_Color expected;
};

struct PaintCase {
    const char* name;
    const char* picture;  // "opaque" or "holes"
    Rect quad;            // world units
    float alpha;          // the first picture's tint
    Rect viewport;        // the camera's, fractions of the screen
    std::vector<Probe> probes;
};

void PrintTo(const PaintCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr SDL_Color blue{32, 64, 192, 255}, red{255, 0, 0, 255}, black{0, 0, 0, 255};
const Rect whole_view{-half_width, -half_height, 2 * half_width, 2 * half_height};

class FramePainterFirstItem : public ::testing::TestWithParam<PaintCase> {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        ASSERT_NE(target_.renderer(), nullptr) << SDL_GetError();
    }
    testing_support::SoftwareTarget target_{width, height};
};

DrawList frame_with(const engine::Sprite* sprite, const Rect& quad, float alpha,
                    const Rect& viewport, Color background) {
    DrawList frame;
    frame.screen_size = {width, height};
    engine::CameraView camera;
    camera.orthographic_size = half_height;
    camera.viewport = viewport;
    camera.background = background;
    frame.camera = camera;
    if (sprite) {
        DrawItem item;
        item.sprite = sprite;
        item.corners[0] = {quad.x, quad.y};
        item.corners[1] = {quad.x + quad.width, quad.y};
        item.corners[2] = {quad.x + quad.width, quad.y + quad.height};
        item.corners[3] = {quad.x, quad.y + quad.height};
        item.color = {1, 1, 1, alpha};
        frame.world.push_back(item);
    }
    return frame;
}

TEST_P(FramePainterFirstItem, NoTraceOfThePreviousFrameAndTheCameraColourWhereItShows) {
    const PaintCase& c = GetParam();
    const engine::Sprite opaque = target_.write_svg(
        "opaque.svg", width, height, R"(<rect width="64" height="48" fill="#2040c0"/>)");
    // Blue in the middle, nothing in the corners.
    const engine::Sprite holes = target_.write_svg(
        "holes.svg", width, height, R"(<circle cx="32" cy="24" r="20" fill="#2040c0"/>)");
    const engine::Sprite& picture = std::string(c.picture) == "opaque" ? opaque : holes;

    engine::SvgTextureCache sprites(target_.renderer(), target_.content_root(), {});
    engine::TextRenderer texts(
        target_.renderer(),
        std::filesystem::path(MINIMART_CONTENT_DIR) / "fonts" / "Andika-Regular.ttf", {});
    engine::FramePainter painter(target_.renderer(), sprites, texts);
    // The previous frame: white everywhere.
    painter.paint(frame_with(nullptr, {}, 1, {0, 0, 1, 1}, {1, 1, 1, 1}), width, height);
    ASSERT_EQ(target_.pixel(0, 0).g, 255);

    painter.paint(frame_with(&picture, c.quad, c.alpha, c.viewport, {1, 0, 0, 1}), width, height);
    for (const Probe& p : c.probes) {
        SCOPED_TRACE("pixel " + std::to_string(p.x) + "," + std::to_string(p.y));
        const SDL_Color got = target_.pixel(p.x, p.y);
        EXPECT_NEAR(got.r, p.expected.r, 3);
        EXPECT_NEAR(got.g, p.expected.g, 3);
        EXPECT_NEAR(got.b, p.expected.b, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FramePainterFirstItem,
    ::testing::Values(PaintCase{"an opaque background over the whole view",
                                "opaque",
                                whole_view,
                                1,
                                {0, 0, 1, 1},
                                {{0, 0, blue}, {63, 47, blue}, {32, 24, blue}, {63, 0, blue}}},
                      // Half blue over red.
                      PaintCase{"a translucent background blends over the camera colour",
                                "opaque",
                                whole_view,
                                0.5f,
                                {0, 0, 1, 1},
                                {{0, 0, {144, 32, 96, 255}}, {32, 24, {144, 32, 96, 255}}}},
                      PaintCase{"a background short of the view leaves the camera colour around it",
                                "opaque",
                                {-1.6f, -1.2f, 3.2f, 2.4f},
                                1,
                                {0, 0, 1, 1},
                                {{2, 2, red}, {61, 45, red}, {32, 24, blue}}},
                      PaintCase{"a covering picture with see-through parts",
                                "holes",
                                whole_view,
                                1,
                                {0, 0, 1, 1},
                                {{1, 1, red}, {62, 46, red}, {32, 24, blue}}},
                      // The camera draws the middle half of the screen; its view is half as wide.
                      PaintCase{"a letterboxed view keeps black bars",
                                "opaque",
                                {-half_width / 2, -half_height, half_width, 2 * half_height},
                                1,
                                {0.25f, 0, 0.5f, 1},
                                {{2, 24, black}, {61, 24, black}, {32, 24, blue}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FramePainterSetup, TheOpaqueBackgroundOfTheseCasesIsSeenAsOpaque) {
    // The first case only checks the skipping path if the picture counts as opaque.
    testing_support::SoftwareTarget target(width, height);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    const engine::Sprite opaque = target.write_svg(
        "opaque.svg", width, height, R"(<rect width="64" height="48" fill="#2040c0"/>)");
    engine::SvgTextureCache sprites(target.renderer(), target.content_root(), {});
    bool is_opaque = false;
    ASSERT_NE(sprites.texture_for(opaque, width, height, &is_opaque).texture, nullptr);
    EXPECT_TRUE(is_opaque);
}

}  // namespace
