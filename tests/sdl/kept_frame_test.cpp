// When the last frame is kept and a frame repaints only a part of it: frames that change all
// over go straight to the screen, a small change is painted alone over the kept frame, and the
// screen shows the kept pixels and the new ones together.
#include <gtest/gtest.h>

#include "engine/backend/sdl/kept_frame.h"
#include "tests/sdl/software_target.h"

namespace {

constexpr int width = 40, height = 30;
constexpr SDL_Rect whole{0, 0, width, height};
constexpr SDL_Rect corner{0, 0, 10, 10};  // a twelfth of the screen
constexpr SDL_Rect most{0, 0, 40, 20};    // two thirds

// What begin() answered: straight to the screen or into the kept frame, and which part.
struct Step {
    const SDL_Rect* part;
    float share;
};

Step step(engine::KeptFrame& kept, const SDL_Rect& changed) {
    const SDL_Rect* part = kept.begin(changed, width, height);
    const Step s{part, kept.repainted_share()};
    kept.finish();
    return s;
}

TEST(KeptFrame, PaintsASmallChangeAloneAndAllElseWhole) {
    testing_support::SoftwareTarget target(width, height);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    engine::KeptFrame kept(target.renderer(), true);

    EXPECT_EQ(step(kept, whole).part, nullptr) << "nothing kept yet";
    EXPECT_EQ(step(kept, corner).part, nullptr) << "the first kept frame is painted whole";
    const Step small = step(kept, corner);
    ASSERT_NE(small.part, nullptr);
    EXPECT_EQ(small.part->w, 10);
    EXPECT_FLOAT_EQ(small.share, 100.0f / 1200.0f);
    EXPECT_EQ(step(kept, most).part, nullptr) << "two thirds: painted whole";
    EXPECT_NE(step(kept, corner).part, nullptr) << "still kept after a whole frame";

    for (int i = 0; i < engine::KeptFrame::whole_frames_before_direct + 1; ++i)
        EXPECT_EQ(step(kept, whole).part, nullptr);
    EXPECT_EQ(step(kept, corner).part, nullptr) << "given back while busy: made again whole";
    EXPECT_NE(step(kept, corner).part, nullptr);

    kept.forget();
    EXPECT_EQ(step(kept, corner).part, nullptr) << "lost pixels: painted whole";
    EXPECT_NE(step(kept, corner).part, nullptr);
}

TEST(KeptFrame, TheScreenShowsTheKeptFrameWithThePartPaintedOverIt) {
    testing_support::SoftwareTarget target(width, height);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    SDL_Renderer* renderer = target.renderer();
    engine::KeptFrame kept(renderer, true);
    auto fill = [&](const SDL_Rect* part, Uint8 r, Uint8 g, Uint8 b) {
        SDL_SetRenderDrawColor(renderer, r, g, b, 255);
        SDL_RenderFillRect(renderer, part);  // nullptr: all of it
    };

    step(kept, whole);                                      // straight to the screen
    ASSERT_EQ(kept.begin(corner, width, height), nullptr);  // kept from here on, whole
    fill(nullptr, 200, 0, 0);
    kept.finish();
    // Something else draws on the screen itself: the next copy must cover it.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect* part = kept.begin(corner, width, height);
    ASSERT_NE(part, nullptr);
    fill(part, 0, 0, 200);
    kept.finish();

    EXPECT_EQ(target.pixel(5, 5).b, 200) << "the part, newly painted";
    EXPECT_EQ(target.pixel(5, 5).r, 0);
    EXPECT_EQ(target.pixel(30, 20).r, 200) << "the kept frame round it";
    EXPECT_EQ(target.pixel(30, 20).b, 0);
}

TEST(KeptFrame, OffGoesStraightToTheScreen) {
    testing_support::SoftwareTarget target(width, height);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    engine::KeptFrame kept(target.renderer(), false);
    for (int i = 0; i < 3; ++i) {
        const Step s = step(kept, corner);
        EXPECT_EQ(s.part, nullptr);
        EXPECT_FLOAT_EQ(s.share, 1);
    }
}

}  // namespace
