// What a picture may cost: a file or a size far past any of the game's own is refused with a
// line naming it, a pipe in a picture's place is never waited on, and with a worker no frame
// rasterises: a picture not made yet arrives a few frames later.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl/svg_texture_cache.h"
#include "tests/sdl/software_target.h"
#include "tests/support/case_name.h"
#include "tests/support/pipe_watch.h"

namespace {

using engine::SvgTextureCache;

struct CostCase {
    const char* name;
    // Writes the picture "p.svg" into the content folder; the sprite to draw it by.
    engine::Sprite (*make)(const testing_support::SoftwareTarget& target);
    const char* logged;  // empty: it draws
};

void PrintTo(const CostCase& c, std::ostream* out) {
    *out << c.name;
}

class PictureCost : public ::testing::TestWithParam<CostCase> {};

TEST_P(PictureCost, RefusedAtOnceWithALineNamingIt) {
    const CostCase& c = GetParam();
    testing_support::SoftwareTarget target(16, 16);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    const engine::Sprite picture = c.make(target);
    std::vector<std::string> lines;
    SvgTextureCache cache(target.renderer(), target.content_root(),
                          [&](const std::string& l) { lines.push_back(l); });
    testing_support::PipeWatch watch(target.content_root() / picture.path);
    const SDL_Texture* drawn = cache.texture_for(picture, 64, 64).texture;
    EXPECT_FALSE(watch.end()) << "reading the picture waited on " << c.name;
    if (std::string(c.logged).empty()) {
        EXPECT_NE(drawn, nullptr);
        EXPECT_TRUE(lines.empty()) << lines.front();
        return;
    }
    EXPECT_EQ(drawn, nullptr);
    EXPECT_EQ(cache.rasterisation_count(), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[p.svg]"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    EXPECT_EQ(cache.texture_for(picture, 64, 64).texture, nullptr);
    EXPECT_EQ(lines.size(), 1u) << "said once";
}

engine::Sprite sized(const testing_support::SoftwareTarget& target, int side,
                     const std::string& body) {
    return target.write_svg("p.svg", side, side, body);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureCost,
    ::testing::Values(
        CostCase{"a picture as large as the game draws",
                 [](const auto& target) {
                     return sized(target, 2500, R"(<circle cx="1250" cy="1250" r="900"/>)");
                 },
                 ""},
        // Its path alone is larger than the largest allowed file; one of 5 MB took a minute.
        CostCase{"a path past the file limit",
                 [](const auto& target) {
                     std::string path = R"(<path d="M0 0)";
                     for (int i = 0; path.size() <= SvgTextureCache::largest_picture_bytes; ++i)
                         path += " L" + std::to_string(i % 97) + " " + std::to_string(i % 89);
                     return sized(target, 100, path + R"(" fill="#f00"/>)");
                 },
                 "larger than 262144 bytes, more than a picture may be"},
        CostCase{"forty thousand pixels a side",
                 [](const auto& target) {
                     return sized(target, 40000, R"(<rect width="40000" height="40000"/>)");
                 },
                 "is 40000 x 40000 pixels, more than the 8192 a side a picture may be"},
        CostCase{"a pipe",
                 [](const auto& target) {
                     engine::Sprite sprite = sized(target, 10, "");
                     std::filesystem::remove(target.content_root() / sprite.path);
                     ::mkfifo((target.content_root() / sprite.path).c_str(), 0600);
                     return sprite;
                 },
                 "is not a regular file"}),
    testing_support::CaseName{});

// Asks until the worker has made the picture (at most five seconds).
engine::TextureRegion once_made(SvgTextureCache& cache, const engine::Sprite& picture, float side) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    engine::TextureRegion region = cache.texture_for(picture, side, side);
    while (region.texture == nullptr && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache.collect_prepared();
        region = cache.texture_for(picture, side, side);
    }
    return region;
}

int texture_width(const engine::TextureRegion& region) {
    int width = 0;
    SDL_QueryTexture(region.texture, nullptr, nullptr, &width, nullptr);
    return width;
}

// A detailed picture and one of one colour all over, and a cache with a worker to make them.
class PictureWorker : public ::testing::Test {
  protected:
    testing_support::SoftwareTarget target{16, 16};
    const engine::Sprite detailed =
        target.write_svg("detailed.svg", 200, 200, R"(<circle cx="100" cy="100" r="60"/>)");
    const engine::Sprite flat = target.write_svg(
        "flat.svg", 200, 200, R"(<rect width="200" height="200" fill="#336699"/>)");
    SvgTextureCache cache{target.renderer(),
                          target.content_root(),
                          {},
                          SvgTextureCache::default_idle_budget_bytes,
                          true};
};

// A picture first wanted while a frame is drawn is made on the worker, never by the frame;
// whether it is one colour all over is learnt there too.
TEST_F(PictureWorker, AFrameNeverRasterisesItHandsThePictureOver) {
    EXPECT_EQ(cache.texture_for(detailed, 400, 400).texture, nullptr);
    EXPECT_EQ(cache.texture_for(flat, 400, 400).texture, nullptr);
    EXPECT_EQ(cache.rasterisation_count(), 0);

    const engine::TextureRegion made = once_made(cache, detailed, 400);
    ASSERT_NE(made.texture, nullptr);
    EXPECT_GE(texture_width(made), 400);
    const engine::TextureRegion one_colour = once_made(cache, flat, 400);
    ASSERT_NE(one_colour.texture, nullptr);
    EXPECT_LE(texture_width(one_colour), SvgTextureCache::flat_probe_width);
    EXPECT_EQ(cache.rasterisation_count(), 2);

    // A new size is made on the worker too; the old raster stands in meanwhile.
    EXPECT_EQ(cache.texture_for(detailed, 100, 100).texture, made.texture);
    EXPECT_EQ(cache.rasterisation_count(), 2);
    EXPECT_EQ(cache.texture_for(flat, 1500, 1500).texture, one_colour.texture);
}

// A run that must repeat exactly shows in each frame what it asked for in that frame: the
// frame waits for the worker instead of going on without the picture.
TEST_F(PictureWorker, AFrameThatWaitsForPicturesShowsThemAtOnce) {
    cache.set_waits_for_pictures(true);
    const engine::TextureRegion made = cache.texture_for(detailed, 400, 400);
    ASSERT_NE(made.texture, nullptr);
    EXPECT_GE(texture_width(made), 400);
    const engine::TextureRegion one_colour = cache.texture_for(flat, 400, 400);
    ASSERT_NE(one_colour.texture, nullptr);
    EXPECT_LE(texture_width(one_colour), SvgTextureCache::flat_probe_width);
}

}  // namespace
