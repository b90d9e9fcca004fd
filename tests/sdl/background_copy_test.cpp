// A background drawn upright over the whole view is made at just its size on screen and
// copied texel for pixel; turned, it keeps the usual stepped raster and is filtered. Either
// way the texture is left filtering, for whatever else draws from it.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "tests/sdl/painter_rig.h"

namespace {

using engine::DrawItem;
using engine::DrawList;
using engine::Vec2;

constexpr int width = 64, height = 48;
constexpr float half_width = 3.2f, half_height = 2.4f;  // 10 pixels a unit

struct CopyCase {
    const char* name;
    float degrees;           // the background turned by this much about the middle
    float scale;             // and grown by this much (a turned one must grow to cover)
    bool made_to_the_pixel;  // its raster is as wide as it is drawn
};

void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << c.name;
}

class BackgroundCopy : public ::testing::TestWithParam<CopyCase> {};

DrawList frame_with(const engine::Sprite& sprite, float degrees, float scale,
                    Vec2 screen = {width, height}) {
    DrawList frame;
    frame.screen_size = screen;
    engine::CameraView camera;
    camera.orthographic_size = half_height;
    camera.viewport = {0, 0, 1, 1};
    frame.camera = camera;
    DrawItem item;
    item.sprite = &sprite;
    const float turn = degrees * 3.14159265f / 180;
    const Vec2 along{std::cos(turn), std::sin(turn)}, up{-along.y, along.x};
    const Vec2 half_across = along * (half_width * scale), half_up = up * (half_height * scale);
    item.corners[0] = Vec2{} - half_across - half_up;
    item.corners[1] = half_across - half_up;
    item.corners[2] = half_across + half_up;
    item.corners[3] = half_up - half_across;
    item.color = {1, 1, 1, 1};
    frame.world.push_back(item);
    return frame;
}

// The background: drawn 1.6 times its own size, so a raster in the usual steps is wider
// than the screen; opaque, with stripes that filtering would blur.
struct Painting : testing_support::PainterRig {
    Painting() : PainterRig(width, height) {
        EXPECT_NE(target.renderer(), nullptr) << SDL_GetError();
    }
    const engine::Sprite stripes =
        target.write_svg("stripes.svg", 40, 30,
                         R"(<rect width="40" height="30" fill="#2040c0"/>)"
                         R"(<rect x="5" width="5" height="30" fill="#f0e020"/>)"
                         R"(<rect x="20" width="5" height="30" fill="#f0e020"/>)");
};

TEST_P(BackgroundCopy, UprightOverTheViewItIsMadeToItsSizeAndCopied) {
    const CopyCase& c = GetParam();
    Painting painting;
    if (painting.target.renderer() == nullptr) return;
    auto& [target, sprites, texts, painter] = static_cast<testing_support::PainterRig&>(painting);
    const engine::Sprite& stripes = painting.stripes;
    // As the game draws with SDL's software renderer: its triangles shift a large picture's
    // columns by one here and there, its copies do not.
    painter.set_copy_rectangles(true);
    painter.paint(frame_with(stripes, c.degrees, c.scale), width, height);
    ASSERT_EQ(sprites.rasterisation_count(), 1);

    // The raster the frame drew from, found again without making another.
    SDL_Texture* drawn =
        sprites
            .texture_for(stripes, width * c.scale, height * c.scale, nullptr, c.made_to_the_pixel)
            .texture;
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(sprites.rasterisation_count(), 1);
    int texture_width = 0;
    SDL_QueryTexture(drawn, nullptr, nullptr, &texture_width, nullptr);
    EXPECT_EQ(texture_width == width, c.made_to_the_pixel) << texture_width;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(drawn, &mode);
    EXPECT_EQ(mode, SDL_ScaleModeLinear);
    if (!c.made_to_the_pixel) return;

    // Every pixel is the raster's own.
    std::vector<SDL_Color> painted;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) painted.push_back(target.pixel(x, y));
    SDL_SetTextureScaleMode(drawn, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(target.renderer(), drawn, nullptr, nullptr);
    SDL_RenderFlush(target.renderer());
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const SDL_Color want = target.pixel(x, y);
            const SDL_Color got = painted[static_cast<std::size_t>(y * width + x)];
            if (std::abs(want.r - got.r) > 1 || std::abs(want.g - got.g) > 1 ||
                std::abs(want.b - got.b) > 1)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackgroundCopy,
                         ::testing::Values(CopyCase{"upright over the view", 0, 1, true},
                                           CopyCase{"turned over the view", 10, 1.4f, false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

namespace {

int widest_texture_for(engine::SvgTextureCache& sprites, const engine::Sprite& sprite, int w,
                       int h) {
    SDL_Texture* texture = sprites.texture_for(sprite, w, h, nullptr, true).texture;
    int texture_width = 0;
    if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &texture_width, nullptr);
    return texture_width;
}

// A window dragged larger passes through many sizes: the background is made to the pixel only
// once the screen has kept its size for a while, and is filtered from a usual raster meanwhile.
TEST(BackgroundCopySettling, AfterTheScreenChangesSizeTheBackgroundWaitsForItToSettle) {
    Painting painting;
    if (painting.target.renderer() == nullptr) return;
    auto& [target, sprites, texts, painter] = static_cast<testing_support::PainterRig&>(painting);
    const engine::Sprite& stripes = painting.stripes;
    painter.paint(frame_with(stripes, 0, 1), width, height);
    EXPECT_EQ(sprites.rasterisation_count(), 1);  // made to the pixel from the first frame

    constexpr int wider = 80, taller = 60;
    const DrawList resized = frame_with(stripes, 0, 1, {wider, taller});
    painter.paint(resized, wider, taller);
    EXPECT_EQ(sprites.rasterisation_count(), 2);  // a usual raster, 98 wide
    for (int i = 0; i < 40; ++i) painter.paint(resized, wider, taller);
    EXPECT_EQ(sprites.rasterisation_count(), 3);
    EXPECT_EQ(widest_texture_for(sprites, stripes, wider, taller), wider);
    EXPECT_EQ(sprites.rasterisation_count(), 3);
}

}  // namespace
