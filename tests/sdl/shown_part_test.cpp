// Sprites are drawn without their see-through margins: the part of a picture that shows is
// found once, and the quad is cut to it on the right side whichever way the sprite is flipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/backend/sdl/picture_raster.h"
#include "engine/backend/sdl/quad_mesh.h"

namespace {

using engine::PictureFraction;

engine::SdlSurfacePtr clear_picture(int width, int height) {
    engine::SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    return surface;
}

void expect_fraction(const PictureFraction& got, const PictureFraction& want) {
    EXPECT_FLOAT_EQ(got.u0, want.u0);
    EXPECT_FLOAT_EQ(got.v0, want.v0);
    EXPECT_FLOAT_EQ(got.u1, want.u1);
    EXPECT_FLOAT_EQ(got.v1, want.v1);
}

TEST(ShownPart, IsTheRectangleRoundWhatShowsGrownByAPixel) {
    engine::SdlSurfacePtr picture = clear_picture(20, 10);
    ASSERT_NE(picture, nullptr);
    expect_fraction(engine::shown_part(*picture), {});  // nothing shows: drawn whole

    // Faint pixels count: x 5 to 8, y 2 to 3.
    SDL_Rect visible{5, 2, 4, 2};
    SDL_FillRect(picture.get(), &visible, SDL_MapRGBA(picture->format, 255, 0, 0, 1));
    expect_fraction(engine::shown_part(*picture), {4 / 20.0f, 1 / 10.0f, 10 / 20.0f, 5 / 10.0f});

    SDL_Rect corner{19, 9, 1, 1};  // out to the edge: the growing stops there
    SDL_FillRect(picture.get(), &corner, SDL_MapRGBA(picture->format, 0, 0, 255, 255));
    expect_fraction(engine::shown_part(*picture), {4 / 20.0f, 1 / 10.0f, 1, 1});

    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 0, 0, 0, 255));
    expect_fraction(engine::shown_part(*picture), {});
}

struct FlipCase {
    const char* name;
    bool flip_x, flip_y;
    float left, right, bottom, top;  // where the cut quad lands, in the corners' space
};

void PrintTo(const FlipCase& c, std::ostream* out) {
    *out << c.name;
}

class CutQuad : public ::testing::TestWithParam<FlipCase> {};

TEST_P(CutQuad, CoversTheShownPartOnly) {
    const FlipCase& c = GetParam();
    engine::QuadShape shape;
    shape.corners = {engine::Vec2{0, 0}, {10, 0}, {10, 10}, {0, 10}};  // y up
    shape.flip_x = c.flip_x;
    shape.flip_y = c.flip_y;
    // Columns 0.2-0.5 and rows 0.1-0.4 from the top of the picture as stored.
    engine::limit_to_shown_part(shape, 0.2f, 0.1f, 0.5f, 0.4f);
    engine::QuadMesh mesh;
    engine::build_quad_mesh(shape, mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);

    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const engine::MeshVertex& v : mesh.vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        bottom = std::min(bottom, v.position.y);
        top = std::max(top, v.position.y);
        EXPECT_TRUE(std::abs(v.uv.x - 0.2f) < 1e-5f || std::abs(v.uv.x - 0.5f) < 1e-5f);
        EXPECT_TRUE(std::abs(v.uv.y - 0.1f) < 1e-5f || std::abs(v.uv.y - 0.4f) < 1e-5f);
        // The picture's top row (v = 0.1) lands at the quad's top unless flipped upside down.
        const bool at_top = std::abs(v.position.y - c.top) < 1e-4f;
        EXPECT_EQ(at_top, (std::abs(v.uv.y - 0.1f) < 1e-5f) != c.flip_y);
        const bool at_left = std::abs(v.position.x - c.left) < 1e-4f;
        EXPECT_EQ(at_left, (std::abs(v.uv.x - 0.2f) < 1e-5f) != c.flip_x);
    }
    EXPECT_NEAR(left, c.left, 1e-4f);
    EXPECT_NEAR(right, c.right, 1e-4f);
    EXPECT_NEAR(bottom, c.bottom, 1e-4f);
    EXPECT_NEAR(top, c.top, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(, CutQuad,
                         ::testing::Values(FlipCase{"upright", false, false, 2, 5, 6, 9},
                                           FlipCase{"mirrored", true, false, 5, 8, 6, 9},
                                           FlipCase{"upside_down", false, true, 2, 5, 1, 4},
                                           FlipCase{"both", true, true, 5, 8, 1, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
