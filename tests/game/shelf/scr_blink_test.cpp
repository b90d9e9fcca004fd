// The pulse that points out the next good to pick.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/shelf/scr_blink.h"
#include "tests/support/harness.h"

namespace {

// A good beside the object that carries the pulse's sound, run on for one frame, so a test starts
// with the rest just begun.
struct BlinkWorld {
    testing_support::Harness h;
    engine::Object* good = nullptr;
    scr_blink* blink = nullptr;
    BlinkWorld() {
        engine::Object& sound = h->create_object("aud_blink");
        sound.add_component<engine::AudioSource>()->clip =
            h->assets().clip("audio/shelf/blink.ogg");
        good = &h->create_object("good");
        // Not 1, so a pulse that ended by setting the scale to 1 instead of the good's own size
        // would fail.
        good->transform.scale = {0.8f, 0.8f, 1};
        blink = good->add_component<scr_blink>();
        h.step();
    }
    int sounds() const { return h.times_played("audio/shelf/blink.ogg"); }
};

}  // namespace

TEST(ScrBlink, RestsThenPulsesWithOneSoundPerSwellAndRestsAgain) {
    BlinkWorld w;
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        // The count runs on through both cycles, so only the difference belongs to this one.
        const int sounds_before = w.sounds();
        // The second rest began about 0.2 s before, as the first pulse ended.
        w.h.run_seconds(scr_blink::rest_seconds - (cycle == 0 ? 0.1f : 0.3f));
        EXPECT_EQ(w.good->transform.scale, (engine::Vec3{0.8f, 0.8f, 1}));
        EXPECT_EQ(w.sounds(), sounds_before);
        EXPECT_FALSE(w.blink->b_play);

        w.h.run_seconds(0.15f);
        ASSERT_TRUE(w.blink->b_play);
        float biggest = 0;
        int swells = 0;
        std::string was = w.blink->s_scale;
        for (int i = 0; i < 140; ++i) {  // 2.33 s of the 2.4 s pulse
            w.h.step();
            biggest = std::max(biggest, w.good->transform.scale.x);
            EXPECT_FLOAT_EQ(w.good->transform.scale.x, w.good->transform.scale.y);
            if (was == "up" && w.blink->s_scale == "down") ++swells;
            was = w.blink->s_scale;
        }
        EXPECT_GE(biggest, 0.88f);
        // 0.88 is 0.8 * 1.1. The frame that ends a swell may pass it by 0.33 / 60 = 0.0055, so the
        // top stays under about 0.8856.
        EXPECT_LT(biggest, 0.88f + 0.33f / 60 + 1e-4f);
        EXPECT_GE(swells, 4);
        // A swell under way when the loop stops has made its sound but not yet turned down, so it
        // is added.
        EXPECT_EQ(w.sounds() - sounds_before, swells + (w.blink->s_scale == "up" ? 1 : 0));

        // About 0.05 + 2.33 + 0.2 = 2.58 s since the pulse began, past its 2.4 s.
        w.h.run_seconds(0.2f);
        EXPECT_FALSE(w.blink->b_play);
        EXPECT_EQ(w.good->transform.scale, (engine::Vec3{0.8f, 0.8f, 1}));
    }
}

TEST(ScrBlink, DisablingItMidPulsePutsTheGoodBackAtItsRestingSize) {
    BlinkWorld w;
    w.h.run_seconds(scr_blink::rest_seconds + 0.3f);
    ASSERT_TRUE(w.blink->b_play);
    // Without a swell under way, the check after disabling would prove nothing.
    ASSERT_GT(w.good->transform.scale.x, 0.8f);
    w.blink->set_enabled(false);
    EXPECT_EQ(w.good->transform.scale, (engine::Vec3{0.8f, 0.8f, 1}));
    w.h.run_seconds(1);
    EXPECT_EQ(w.good->transform.scale, (engine::Vec3{0.8f, 0.8f, 1}));
}
