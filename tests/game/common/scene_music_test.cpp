// Each area of the store plays its own quiet music loop, heard as music in the mix.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "tests/support/harness.h"

namespace {

// Loads a list of scenes one by one and checks that each has started its clip exactly once, on an
// object named "aud_music" whose source loops, is still playing and holds a clip of the music
// category. Several scenes may share a clip, as the two reward scenes do.
TEST(SceneMusic, EachAreaLoopsItsOwnMusic) {
    struct Case {
        const char* scene;
        const char* clip;
    };
    const Case cases[] = {
        {"0_PlayGameScene", "audio/title/music.ogg"},
        {"Cart_Selection+MainLevel", "audio/music/floor.ogg"},
        {"Level_Toys", "audio/music/department.ogg"},
        {"Level_DailyProducts", "audio/music/department.ogg"},
        {"Level_Billing", "audio/music/checkout.ogg"},
        {"reward", "audio/music/rewards.ogg"},
        {"Reward_Collection", "audio/music/rewards.ogg"},
    };
    for (const Case& c : cases) {
        // A harness per scene keeps the play counts apart, since neighbouring cases expect the
        // same clip and each must count 1.
        testing_support::Harness h;
        h->scenes().load_build_list();
        ASSERT_TRUE(h->scenes().load_now(c.scene)) << c.scene;
        h.step(2);
        EXPECT_EQ(h.times_played(c.clip), 1) << c.scene;
        engine::Object* music = h->find("aud_music");
        ASSERT_NE(music, nullptr) << c.scene;
        const auto* source = music->get_component<engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        // The fatal checks stop the test before the clip is read through a null pointer.
        ASSERT_NE(source->clip, nullptr);
        EXPECT_EQ(source->clip->category, engine::AudioCategory::music) << c.scene;
        EXPECT_TRUE(source->loop) << c.scene;
        EXPECT_TRUE(source->is_playing()) << c.scene;
    }
}

}  // namespace
