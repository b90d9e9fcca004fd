// Textures not drawn for a while stay while together they fit the idle budget; over it the
// longest idle go first, those last drawn on the same frame together, and a texture still
// being drawn is never freed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/sdl/svg_texture_cache.h"
#include "tests/sdl/software_target.h"

namespace {

using engine::SvgTextureCache;

constexpr int side = 10;  // each picture is drawn at its own size: one texture of 400 bytes
constexpr std::size_t texture_bytes = side * side * 4;
constexpr int frames_run = 200;  // long enough for every picture drawn early to go idle

struct DrawnFrames {
    int first, last;  // drawn on every frame from first to last
};

// Three pictures, the frames each is drawn on, and which of them the cache should still hold after
// the run. The budget is given in textures and multiplied by 400 bytes in the test, so 2 means
// 800.
struct BudgetCase {
    const char* name;
    std::array<DrawnFrames, 3> pictures;
    std::size_t budget_textures;
    std::array<bool, 3> kept;
};

// GoogleTest finds this by the type's namespace and prints the case's name on failure instead of
// its raw bytes. It has to stay in the same namespace as BudgetCase.
void PrintTo(const BudgetCase& c, std::ostream* out) {
    *out << c.name;
}

class IdleBudget : public ::testing::TestWithParam<BudgetCase> {};

// Draws each picture on its own frames, lets the rest of the 200 frames pass and then looks at
// what is left, first by bytes and then picture by picture.
TEST_P(IdleBudget, FreesTheLongestIdleOnlyOverTheBudget) {
    const BudgetCase& c = GetParam();
    testing_support::SoftwareTarget target(16, 16);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    std::array<engine::Sprite, 3> pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = target.write_svg("p" + std::to_string(i) + ".svg", side, side,
                                       R"(<rect width="10" height="10" fill="#808080"/>)");
    SvgTextureCache cache(target.renderer(), target.content_root(), {},
                          c.budget_textures * texture_bytes);
    for (int frame = 0; frame < frames_run; ++frame) {
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (frame >= c.pictures[i].first && frame <= c.pictures[i].last) {
                ASSERT_NE(cache.texture_for(pictures[i], side, side).texture, nullptr);
            }
        // Called on every frame, also those where nothing is drawn, because the cache tells time
        // by these calls.
        cache.end_frame();
    }
    // Exactly one rasterisation each: none was dropped and made again during the run, so what is
    // missing at the end was freed after its last use.
    ASSERT_EQ(cache.rasterisation_count(), 3);
    EXPECT_EQ(cache.texture_bytes(), texture_bytes * static_cast<std::size_t>(std::count(
                                                         c.kept.begin(), c.kept.end(), true)));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        // A picture still held is handed out without being made, so the count stays; a freed one
        // raises it. The count is read anew each round because the picture before may have raised
        // it.
        const int before = cache.rasterisation_count();
        cache.texture_for(pictures[i], side, side);
        EXPECT_EQ(cache.rasterisation_count() == before, c.kept[i]);
    }
}

// The three textures take 1200 bytes. With a budget of 800, freeing the one from frame 0 is enough
// in the second case. In the third, two were last drawn on frame 0 and both go, although one would
// do. In the last, frames_run lies past the final frame, 199, so the first picture is drawn on
// every frame and survives a budget of 0.
INSTANTIATE_TEST_SUITE_P(Cases, IdleBudget,
                         ::testing::Values(BudgetCase{"all idle within the budget stay",
                                                      {{{0, 0}, {1, 1}, {2, 2}}},
                                                      3,
                                                      {true, true, true}},
                                           BudgetCase{"over the budget the longest idle goes",
                                                      {{{0, 0}, {1, 1}, {2, 2}}},
                                                      2,
                                                      {false, true, true}},
                                           BudgetCase{"last drawn together go together",
                                                      {{{0, 0}, {0, 0}, {1, 1}}},
                                                      2,
                                                      {false, false, true}},
                                           BudgetCase{"one still drawn stays with no budget at all",
                                                      {{{0, frames_run}, {0, 0}, {5, 5}}},
                                                      0,
                                                      {true, false, false}}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

namespace {

// Pictures asked for ahead of time must be ready when a frame wants them, without a second
// rasterisation. One whose file does not exist must end quietly, with a null texture and a single
// line in the log.
TEST(PreparedPictures, AreMadeOnTheWorkerAndFoundByTheFrameThatDrawsThem) {
    testing_support::SoftwareTarget target(16, 16);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    const engine::Sprite wall =
        target.write_svg("wall.svg", 64, 48, R"(<rect width="64" height="48" fill="#808080"/>)");
    const engine::Sprite spot =
        target.write_svg("spot.svg", 20, 20, R"(<circle cx="10" cy="10" r="8" fill="#808080"/>)");
    // A copy of the spot with only the path changed; no such file is written.
    engine::Sprite missing = spot;
    missing.path = "missing.svg";
    std::vector<std::string> log;
    SvgTextureCache cache(
        target.renderer(), target.content_root(),
        [&](const std::string& line) { log.push_back(line); },
        SvgTextureCache::default_idle_budget_bytes, true);

    cache.prepare(wall, 64, 48, true);
    cache.prepare(wall, 64, 48, true);  // already on its way: not made twice
    // Asked for at twice its own size, and drawn below at the same 40 x 40, so that the prepared
    // picture is the one found.
    cache.prepare(spot, 40, 40, false);
    cache.prepare(missing, 20, 20, false);
    // collect_prepared stays true while pictures are outstanding, so this polls about once a
    // millisecond. The limit of 5000 rounds keeps a stuck worker from hanging the test; the check
    // after the loop tells the two endings apart.
    for (int waited = 0; cache.collect_prepared() && waited < 5000; ++waited) SDL_Delay(1);
    EXPECT_FALSE(cache.collect_prepared());
    // Two, from four calls: the repeated wall is not made again and the missing file does not
    // count.
    EXPECT_EQ(cache.rasterisation_count(), 2);

    bool opaque = false;
    EXPECT_NE(cache.texture_for(wall, 64, 48, &opaque).texture, nullptr);
    EXPECT_TRUE(opaque);
    EXPECT_NE(cache.texture_for(spot, 40, 40).texture, nullptr);
    EXPECT_EQ(cache.rasterisation_count(), 2);  // both were ready
    EXPECT_EQ(cache.texture_for(missing, 20, 20).texture, nullptr);
    // The missing picture was both prepared and asked for by a frame, yet its failure is logged
    // only once.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("missing.svg"), std::string::npos);
}

// Sprites are found by their address once drawn; a sprite that takes a gone sprite's address
// must still get its own picture.
TEST(SpriteLookup, ASpriteInAnOldSpritesPlaceGetsItsOwnPicture) {
    testing_support::SoftwareTarget target(16, 16);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    SvgTextureCache cache(target.renderer(), target.content_root(), {});
    // An optional keeps its value inside itself, so the second sprite is sure to take the address
    // of the first. Two separate locals or heap objects would not promise that.
    std::optional<engine::Sprite> place;
    place = target.write_svg("a.svg", 10, 10, R"(<rect width="10" height="10" fill="#ff0000"/>)");
    const SDL_Texture* first = cache.texture_for(*place, 10, 10).texture;
    ASSERT_NE(first, nullptr);
    // The same sprite at the same address must still be found: the cache may not simply forget
    // addresses.
    EXPECT_EQ(cache.texture_for(*place, 10, 10).texture, first);
    place.reset();
    place = target.write_svg("b.svg", 10, 10, R"(<rect width="10" height="10" fill="#00ff00"/>)");
    const SDL_Texture* second = cache.texture_for(*place, 10, 10).texture;
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Backs up the pointer check: a count of two can only come from the second file having been
    // drawn as well.
    EXPECT_EQ(cache.rasterisation_count(), 2);
}

}  // namespace

namespace {

// A picture and what the cache should make of it: whether a small texture is enough, and whether
// it is reported as opaque. The two are independent, since a single colour may be see-through.
struct FlatCase {
    const char* name;
    const char* body;  // of a 100 x 100 picture
    bool small_texture;
    bool opaque;
};

void PrintTo(const FlatCase& c, std::ostream* out) {
    *out << c.name;
}

class FlatPictures : public ::testing::TestWithParam<FlatCase> {};

// Wanted 400 px wide, a picture of one colour all over is served by a texture no wider than
// the probe, yet still paints the whole target its colour; one with any detail is not.
TEST_P(FlatPictures, OneColourAllOverTakesASmallTextureAtAnySize) {
    const FlatCase& c = GetParam();
    testing_support::SoftwareTarget target(32, 32);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    const engine::Sprite picture = target.write_svg("p.svg", 100, 100, c.body);
    SvgTextureCache cache(target.renderer(), target.content_root(), {});
    // Starts as the opposite of the expected answer, so the check below fails if the cache leaves
    // it unwritten.
    bool opaque = !c.opaque;
    SDL_Texture* texture = cache.texture_for(picture, 400, 400, &opaque).texture;
    ASSERT_NE(texture, nullptr);
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Compares two truths, so it also fails when a picture with detail is given a small texture.
    EXPECT_EQ(width <= SvgTextureCache::flat_probe_width, c.small_texture) << width;
    EXPECT_EQ(opaque, c.opaque);

    // Blue behind the picture makes transparency visible: half-transparent red over it gives about
    // equal red and blue, opaque red no blue.
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 255, 255);
    SDL_RenderClear(target.renderer());
    // Without rectangles the whole texture is stretched over the 32 x 32 target, whatever size the
    // cache chose.
    SDL_RenderCopy(target.renderer(), texture, nullptr, nullptr);
    SDL_RenderPresent(target.renderer());
    const SDL_Color corner = target.pixel(0, 0);
    // Falls at about the middle of the 100 x 100 picture, where the spot and the line are; the
    // corner shows only the ground colour.
    const SDL_Color middle = target.pixel(16, 16);
    // Half-transparent red gives about 128 and passes, while bare blue gives 0 and fails.
    EXPECT_GT(corner.r, 100);  // the left top of every picture is red, maybe see-through
    if (c.small_texture) {
        EXPECT_EQ(middle.r, corner.r);
        EXPECT_EQ(middle.b, corner.b);
    }
}

// The line covers 2 of 100 rows, from 49 to 51, so it checks that even slight detail keeps a
// picture from being taken for one colour. Both pictures with detail lie on a full red rectangle
// and are therefore still opaque.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlatPictures,
    ::testing::Values(FlatCase{"one opaque colour",
                               R"(<rect width="100" height="100" fill="#ff0000"/>)", true, true},
                      FlatCase{
                          "one see-through colour",
                          R"(<rect width="100" height="100" fill="#ff0000" fill-opacity="0.5"/>)",
                          true, false},
                      FlatCase{"a colour and a spot",
                               R"(<rect width="100" height="100" fill="#ff0000"/>)"
                               R"(<circle cx="50" cy="50" r="10" fill="#00ff00"/>)",
                               false, true},
                      FlatCase{"a thin line across",
                               R"(<rect width="100" height="100" fill="#ff0000"/>)"
                               R"(<rect y="49" width="100" height="2" fill="#ffff00"/>)",
                               false, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

namespace {

struct ToThePixelCase {
    const char* name;
    const char* body;  // of a 100 x 50 picture
    float wanted_width;
    int expected_width;  // of the texture made
};

void PrintTo(const ToThePixelCase& c, std::ostream* out) {
    *out << c.name;
}

class ToThePixel : public ::testing::TestWithParam<ToThePixelCase> {};

constexpr const char* detailed_picture = R"(<rect width="100" height="50" fill="#ff0000"/>)"
                                         R"(<circle cx="50" cy="25" r="10" fill="#00ff00"/>)";

// A picture asked for to the pixel is made just that wide (its height following), unless it
// is one colour all over or wider than a texture may be; then it gets the usual raster. What
// is made then serves the same picture asked for in the usual way at about that size.
TEST_P(ToThePixel, IsMadeJustAsWideAndServesTheUsualAskingToo) {
    const ToThePixelCase& c = GetParam();
    testing_support::SoftwareTarget target(16, 16);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    const engine::Sprite picture = target.write_svg("p.svg", 100, 50, c.body);
    SvgTextureCache cache(target.renderer(), target.content_root(), {});
    SDL_Texture* texture =
        cache.texture_for(picture, c.wanted_width, c.wanted_width / 2, nullptr, true).texture;
    ASSERT_NE(texture, nullptr);
    int texture_width = 0, texture_height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texture_width, &texture_height);
    EXPECT_EQ(texture_width, c.expected_width);
    if (c.expected_width == static_cast<int>(c.wanted_width)) {
        EXPECT_NEAR(texture_height, c.wanted_width / 2, 1);
    }
    EXPECT_EQ(cache.texture_for(picture, c.wanted_width, c.wanted_width / 2).texture, texture);
    EXPECT_EQ(cache.texture_for(picture, c.wanted_width + 0.6f, c.wanted_width / 2, nullptr, true)
                  .texture,
              texture);  // within a pixel
    EXPECT_EQ(cache.rasterisation_count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToThePixel,
                         ::testing::Values(
                             // The usual step for 333 wide would be 100 x 1.25^6, 382 wide.
                             ToThePixelCase{"a detailed picture", detailed_picture, 333, 333},
                             ToThePixelCase{"wider than a texture may be", detailed_picture, 3000,
                                            SvgTextureCache::max_texture_side},
                             ToThePixelCase{"one colour all over",
                                            R"(<rect width="100" height="50" fill="#ff0000"/>)",
                                            333, 5}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
