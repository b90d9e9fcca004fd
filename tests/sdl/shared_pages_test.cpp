// Small pictures share pages: each shows exactly as from a texture of its own, a run of them
// is drawn in one call, and a page goes when the last picture on it does.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/backend/sdl/frame_painter.h"
#include "engine/backend/sdl/picture_raster.h"
#include "engine/backend/sdl/svg_texture_cache.h"
#include "tests/sdl/software_target.h"

namespace {

using engine::SvgTextureCache;
using engine::TextureAtlas;
using engine::TextureRegion;

// Given as the cache's last constructor argument, so that the call reads as a choice and not as a
// bare true. The test of neighbours passes its own loop variable there, since it needs both
// settings.
constexpr bool shared_pages = true;

// Gives only the body of an SVG, since write_svg puts the svg element round it. The rectangle
// covers the whole picture, so a test can expect the same colour at whichever pixel it probes.
std::string filled(int width, int height, const char* colour) {
    return "<rect width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" fill=\"" + colour + "\"/>";
}

// Turns a region's fractions back into whole pixels of its texture. On a page 256 wide, u0 = 1/256
// and u1 = 11/256 give left 1 and width 10. Both edges are rounded before they are subtracted,
// because a float product may land just under the whole number and a plain cast would then lose a
// pixel.
SDL_Rect pixels_of(const TextureRegion& region) {
    int w = 0, h = 0;
    SDL_QueryTexture(region.texture, nullptr, nullptr, &w, &h);
    const int left = static_cast<int>(std::lround(region.u0 * w));
    const int top = static_cast<int>(std::lround(region.v0 * h));
    return {left, top, static_cast<int>(std::lround(region.u1 * w)) - left,
            static_cast<int>(std::lround(region.v1 * h)) - top};
}

// A picture of 2 x 2 comes out as 4 x 4: one more pixel on each side, copied from the nearest edge
// pixel, corners included.
TEST(SharedPages, EdgePixelsAreRepeatedAllRound) {
    engine::SdlSurfacePtr picture(
        SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ABGR8888));
    ASSERT_TRUE(picture);
    auto* pixels = static_cast<Uint32*>(picture->pixels);
    // The pitch is in bytes and the pixels are reached as 32-bit values, hence the division by 4.
    // Rows are stepped by the pitch and not by the width, because a surface may pad its rows.
    const int pitch = picture->pitch / 4;
    const Uint8 shades[4] = {10, 20, 30, 40};  // red of the top left, top right, bottom left...
    // i / 2 is the row and i % 2 the column: i = 2 is the bottom left pixel, red 30. Four
    // different reds let the checks tell which source pixel each output pixel came from.
    for (int i = 0; i < 4; ++i)
        pixels[(i / 2) * pitch + i % 2] = SDL_MapRGBA(picture->format, shades[i], 0, 0, 128);

    // The surface holds red in its lowest byte, the result in bits 16 to 23, so the checks below
    // cover the change of channel order too. The reds must come through as they were, not
    // multiplied by the alpha of 128: 40 stays 40 and does not become 20.
    const std::vector<Uint32> out = engine::argb_pixels_with_border(*picture);
    ASSERT_EQ(out.size(), 16u);
    // Indices into shades, not colours. Row 3, column 0 holds 2, the bottom left pixel, so its red
    // must be 30.
    const int expected_rows[4][4] = {{0, 0, 1, 1}, {0, 0, 1, 1}, {2, 2, 3, 3}, {2, 2, 3, 3}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const Uint32 argb = out[static_cast<std::size_t>(y * 4 + x)];
            EXPECT_EQ(argb >> 24, 128u) << x << "," << y;
            EXPECT_EQ((argb >> 16) & 0xff, shades[expected_rows[y][x]]) << x << "," << y;
        }
}

// Three small pictures must land on one page and a wide one on a texture of its own. Each small
// one is then copied out of the page alone, to show that its region holds its own pixels and
// nobody else's.
TEST(SharedPages, SmallPicturesShareAPageAndShowAsTheirOwn) {
    // SDL reads this hint when a texture is created, so it has to be set before the cache makes
    // its first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    testing_support::SoftwareTarget target(64, 64);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    struct Picture {
        engine::Sprite sprite;
        SDL_Color colour;
        TextureRegion region;
    };
    std::vector<Picture> small = {
        {target.write_svg("red.svg", 10, 10, filled(10, 10, "#ff0000")), {255, 0, 0, 255}, {}},
        {target.write_svg("green.svg", 20, 8, filled(20, 8, "#00ff00")), {0, 255, 0, 255}, {}},
        {target.write_svg("blue.svg", 6, 14, filled(6, 14, "#0000ff")), {0, 0, 255, 255}, {}},
    };
    const engine::Sprite wide = target.write_svg("wide.svg", 300, 20, filled(300, 20, "#808080"));
    SvgTextureCache cache(target.renderer(), target.content_root(), {},
                          SvgTextureCache::default_idle_budget_bytes, false, shared_pages);
    // The first round fills small[0], so its comparison is with itself; the later rounds check
    // that green and blue came from the same texture as red.
    for (Picture& p : small) {
        p.region = cache.texture_for(p.sprite, p.sprite.pixel_size.x, p.sprite.pixel_size.y);
        ASSERT_NE(p.region.texture, nullptr);
        EXPECT_EQ(p.region.texture, small[0].region.texture) << p.sprite.path;
    }
    const TextureRegion own = cache.texture_for(wide, 300, 20);
    ASSERT_NE(own.texture, nullptr);
    EXPECT_NE(own.texture, small[0].region.texture);
    // Running from 0 to 1 means the picture has the whole texture, unlike a region of a page.
    EXPECT_EQ(own.u0, 0);
    EXPECT_EQ(own.u1, 1);
    EXPECT_EQ(cache.page_count(), 1);
    const std::size_t page_bytes =
        std::size_t{TextureAtlas::page_side} * TextureAtlas::page_side * 4;
    // A page counts in full however little of it is used; the wide picture adds 300 * 20 * 4 =
    // 24000 bytes.
    EXPECT_EQ(cache.texture_bytes(), page_bytes + 300 * 20 * 4);

    for (const Picture& p : small) {
        SCOPED_TRACE(p.sprite.path);
        const SDL_Rect source = pixels_of(p.region);
        EXPECT_EQ(source.w, static_cast<int>(p.sprite.pixel_size.x));
        EXPECT_EQ(source.h, static_cast<int>(p.sprite.pixel_size.y));
        for (const Picture& other : small) {
            const SDL_Rect other_source = pixels_of(other.region);
            // A rectangle always intersects itself, so the picture's own region has to be left
            // out.
            if (&other != &p) {
                EXPECT_FALSE(SDL_HasIntersection(&source, &other_source));
            }
        }
        // Copied one to one into the corner of a white frame: the picture, and only it.
        SDL_SetRenderDrawColor(target.renderer(), 255, 255, 255, 255);
        SDL_RenderClear(target.renderer());
        const SDL_Rect onto{0, 0, source.w, source.h};
        SDL_RenderCopy(target.renderer(), p.region.texture, &source, &onto);
        // The first pixel, the last one and the middle: for the red picture (0,0), (9,9) and
        // (5,5). A region shifted or cut short by more than its border would show at one of the
        // ends.
        for (const auto& [x, y] : std::array<std::pair<int, int>, 3>{
                 {{0, 0}, {source.w - 1, source.h - 1}, {source.w / 2, source.h / 2}}}) {
            const SDL_Color got = target.pixel(x, y);
            EXPECT_EQ(got.r, p.colour.r) << x << "," << y;
            EXPECT_EQ(got.g, p.colour.g) << x << "," << y;
            EXPECT_EQ(got.b, p.colour.b) << x << "," << y;
        }
        // Green and red are both needed to tell white from the fills: the green picture would pass
        // the first check and the red one the second.
        EXPECT_EQ(target.pixel(source.w, source.h).g, 255);  // white just past it
        EXPECT_EQ(target.pixel(source.w, source.h).r, 255);
    }
}

// With an idle budget of 0 bytes, a picture goes as soon as it has been unused for long enough, so
// the test can watch a page lose first one picture and then the other.
TEST(SharedPages, APageGoesWithTheLastPictureOnIt) {
    testing_support::SoftwareTarget target(16, 16);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    const engine::Sprite kept = target.write_svg("kept.svg", 10, 10, filled(10, 10, "#ff0000"));
    const engine::Sprite dropped = target.write_svg("gone.svg", 10, 10, filled(10, 10, "#00ff00"));
    SvgTextureCache cache(target.renderer(), target.content_root(), {}, 0, false, shared_pages);
    const TextureRegion first = cache.texture_for(kept, 10, 10);
    ASSERT_NE(cache.texture_for(dropped, 10, 10).texture, nullptr);
    // Idle time is counted in end_frame calls, and this makes frames_kept_unused + 2 of them.
    // Asking for the kept picture on each frame is what holds it in the cache.
    for (std::uint64_t frame = 0; frame <= SvgTextureCache::frames_kept_unused + 1; ++frame) {
        cache.texture_for(kept, 10, 10);
        cache.end_frame();
    }
    // The idle one has gone; the one still drawn kept its place on the page.
    EXPECT_EQ(cache.texture_count(), 1);
    EXPECT_EQ(cache.page_count(), 1);
    // The same texture and the same u0 mean that the neighbour's removal did not move the picture.
    // The count of 2 below means it was not drawn from its SVG again either.
    const TextureRegion still = cache.texture_for(kept, 10, 10);
    EXPECT_EQ(still.texture, first.texture);
    EXPECT_EQ(still.u0, first.u0);
    EXPECT_EQ(cache.rasterisation_count(), 2);

    // Nothing is asked for in these frames, so the last picture goes idle too. The page has to go
    // with it, which the byte count of 0 confirms.
    for (std::uint64_t frame = 0; frame <= SvgTextureCache::frames_kept_unused + 1; ++frame)
        cache.end_frame();
    EXPECT_EQ(cache.texture_count(), 0);
    EXPECT_EQ(cache.page_count(), 0);
    EXPECT_EQ(cache.texture_bytes(), 0u);
    // A cache that has emptied itself must still work: the dropped picture is made again, on a new
    // page.
    EXPECT_NE(cache.texture_for(dropped, 10, 10).texture, nullptr);
    EXPECT_EQ(cache.page_count(), 1);
}

// Four overlapping pictures and a plain rectangle between them, drawn with shared pages and
// with a texture per picture: the same pixels, in three calls instead of five.
TEST(SharedPages, NeighboursOnOnePageAreOneCallAndLookTheSame) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    constexpr int side = 48;
    testing_support::SoftwareTarget target(side, side);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    const engine::Sprite red = target.write_svg("r.svg", 20, 20, filled(20, 20, "#ff0000"));
    const engine::Sprite green =
        target.write_svg("g.svg", 20, 20, "<circle cx=\"10\" cy=\"10\" r=\"9\" fill=\"#00ff00\"/>");
    const engine::Sprite blue = target.write_svg("b.svg", 20, 20, filled(20, 20, "#0000ff"));

    engine::DrawList frame;
    frame.screen_size = {side, side};
    // Adds a 20 x 20 quad with its lower left corner at x, y; a null sprite makes it a plain
    // rectangle. Here y runs up from the bottom while pixel() counts rows from the top, so a quad
    // at y 4 covers rows 24 to 43.
    auto add = [&](const engine::Sprite* sprite, float x, float y) {
        engine::DrawItem item;
        item.kind = sprite ? engine::DrawItem::Kind::sprite : engine::DrawItem::Kind::solid;
        item.sprite = sprite;
        item.corners[0] = {x, y};
        item.corners[1] = {x + 20, y};
        item.corners[2] = {x + 20, y + 20};
        item.corners[3] = {x, y + 20};
        item.color = {1, 1, 1, 1};
        frame.overlay.push_back(item);
    };
    // The order of these calls is the order of painting. With shared pages red and green form one
    // run, the white rectangle ends it, and blue and the second red form another: three calls.
    add(&red, 4, 4);
    add(&green, 14, 10);
    add(nullptr, 20, 20);  // white
    add(&blue, 24, 24);
    add(&red, 8, 26);

    engine::TextRenderer texts(
        target.renderer(),
        std::filesystem::path(MINIMART_CONTENT_DIR) / "fonts" / "Andika-Regular.ttf", {});
    std::array<std::vector<SDL_Color>, 2> shots;
    std::array<int, 2> calls{};
    // The flag doubles as the index: shots[0] and calls[0] are without shared pages, shots[1] and
    // calls[1] with them. Each pass has a new cache, so no texture made under one setting is used
    // under the other.
    for (const bool shared : {false, true}) {
        SvgTextureCache cache(target.renderer(), target.content_root(), {},
                              SvgTextureCache::default_idle_budget_bytes, false, shared);
        engine::FramePainter painter(target.renderer(), cache, texts);
        painter.paint(frame, side, side);
        calls[shared] = painter.draw_calls();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) shots[shared].push_back(target.pixel(x, y));
    }
    EXPECT_EQ(calls[false], 5);
    EXPECT_EQ(calls[true], 3);
    int differing = 0;
    for (std::size_t i = 0; i < shots[0].size(); ++i) {
        const SDL_Color a = shots[0][i], b = shots[1][i];
        // A pixel differs when a channel is off by more than 2, which leaves room for rounding
        // along the circle's smooth edge. Counting first gives one failure with a total instead of
        // up to 2304.
        if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2)
            ++differing;
    }
    EXPECT_EQ(differing, 0);
    // The order held: green over red, white over green, blue over white, red over blue.
    const auto at = [&](int x, int y) { return shots[1][static_cast<std::size_t>(y * side + x)]; };
    EXPECT_EQ(at(6, 40).r, 255);   // red alone (rows from the top)
    // Pixel (18,32) has its middle at x 18.5, y 15.5: inside the first red square, about 7.1 from
    // the circle's middle at (24,20) and so within its radius of 9, and left of the white, which
    // starts at x 20.
    EXPECT_EQ(at(18, 32).g, 255);  // green over red
    EXPECT_EQ(at(18, 32).r, 0);
    EXPECT_EQ(at(30, 26).b, 255);  // white over green
    EXPECT_EQ(at(30, 26).r, 255);
    EXPECT_EQ(at(42, 6).b, 255);   // blue alone
    // Row 20 is y 27.5, where white, blue and the second red all overlap. Only the one painted
    // last may show.
    EXPECT_EQ(at(26, 20).r, 255);  // the second red over blue and white
    EXPECT_EQ(at(26, 20).b, 0);
}

}  // namespace
