// The mix by kind of sound: each clip's kind from the content's table, a volume and a switch
// per kind and for all sound, applied to playing sounds at once and read back by a new world.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/backend/headless/headless_backend.h"
#include "tests/support/scratch_content.h"

namespace {

using engine::AudioCategory;
// Every kind plays below full scale, so that all of them together fit.
constexpr float headroom = engine::Audio::headroom;

struct AudioMix : ::testing::Test {
    testing_support::ScratchContent content;
    void SetUp() override {
        for (const char* clip :
             {"audio/ui/tap.ogg", "audio/title/music.ogg", "audio/title/welcome.ogg"})
            content.copy_real(clip);
        content.write("audio/categories.txt",
                      "# kinds\nmusic\taudio/title/music.ogg\nvoice audio/title/welcome.ogg\n"
                      "loud audio/ui/tap.ogg\nmusic\taudio/music/later.ogg\n"
                      "music\taudio/music/lost.ogg\n");
        content.make_harness();
    }
    testing_support::Harness& h() { return content.harness(); }
    engine::AudioSource& source(const char* clip, float volume = 1) {
        auto* s = h()->create_object(clip).add_component<engine::AudioSource>();
        s->clip = h()->assets().clip(clip);
        s->volume = volume;
        s->loop = true;
        return *s;
    }
    float heard(const engine::AudioSource& s) { return h().backend().sound_volume(s.sound_id()); }
};

TEST_F(AudioMix, EachKindHasItsOwnVolumeAndSwitchAppliedAtOnce) {
    auto& music = source("audio/title/music.ogg", 0.5f);
    auto& voice = source("audio/title/welcome.ogg");
    auto& effect = source("audio/ui/tap.ogg");
    EXPECT_EQ(music.clip->category, AudioCategory::music);
    EXPECT_EQ(voice.clip->category, AudioCategory::voice);
    EXPECT_EQ(effect.clip->category, AudioCategory::effects) << "an unknown kind stays an effect";
    EXPECT_TRUE(h().logged("[audio/categories.txt] line 4"));
    h().step();
    for (auto* s : {&music, &voice, &effect}) s->play();
    EXPECT_FLOAT_EQ(heard(music), 0.5f * headroom);

    auto& audio = h()->service<engine::Audio>();
    audio.set_category_volume(AudioCategory::music, 0.4f);
    audio.set_category_on(AudioCategory::voice, false);
    EXPECT_FLOAT_EQ(heard(music), 0.2f * headroom);
    EXPECT_EQ(heard(voice), 0);
    EXPECT_FLOAT_EQ(heard(effect), headroom);

    audio.set_sound_on(false);
    for (auto* s : {&music, &voice, &effect}) EXPECT_EQ(heard(*s), 0);
    audio.set_sound_on(true);
    EXPECT_FLOAT_EQ(heard(music), 0.2f * headroom);

    // A source's own volume and a one-shot go through the same mix.
    music.set_volume(1);
    EXPECT_FLOAT_EQ(heard(music), 0.4f * headroom);
    audio.play_one_shot(*music.clip, 0.5f);
    EXPECT_FLOAT_EQ(h().backend().played().back().volume, 0.2f * headroom);
    audio.set_category_volume(AudioCategory::effects, 7);
    EXPECT_FLOAT_EQ(audio.category_volume(AudioCategory::effects), 1) << "clamped to 0..1";
}

// The browser fetches the music after the first frame: a piece asked for before its file is
// there is given all the same, quietly; anything else missing, or music once nothing more is
// coming, is missing as before.
TEST_F(AudioMix, MusicStillArrivingIsGivenQuietlyAndNothingElseIs) {
    bool arriving = true;
    h()->assets().set_content_arriving([&] { return arriving; });
    const engine::AudioClip* later = h()->assets().clip("audio/music/later.ogg");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->category, AudioCategory::music);
    EXPECT_EQ(later->length_seconds, 0);
    EXPECT_FALSE(h().logged("audio/music/later.ogg"));
    EXPECT_EQ(h()->assets().clip("audio/ui/none.ogg"), nullptr) << "an effect never waits";
    EXPECT_TRUE(h().logged("[audio/ui/none.ogg]"));

    arriving = false;
    EXPECT_EQ(h()->assets().clip("audio/music/lost.ogg"), nullptr);
    EXPECT_TRUE(h().logged("[audio/music/lost.ogg]"));
}

TEST_F(AudioMix, ANewWorldStartsWithTheStoredMix) {
    auto& audio = h()->service<engine::Audio>();
    audio.set_category_volume(AudioCategory::music, 0.6f);
    audio.set_category_volume(AudioCategory::voice, 0.2f);
    audio.set_category_on(AudioCategory::voice, false);

    engine::WorldOptions options;
    options.content_root = content.root();
    options.data_dir = h().data_dir();
    options.echo_log = false;
    engine::World again(options);
    auto& restored = again.service<engine::Audio>();
    EXPECT_FLOAT_EQ(restored.category_volume(AudioCategory::music), 0.6f);
    EXPECT_FLOAT_EQ(restored.category_volume(AudioCategory::voice), 0.2f);
    EXPECT_FLOAT_EQ(restored.category_volume(AudioCategory::effects), 1);
    EXPECT_FALSE(restored.category_on(AudioCategory::voice));
    EXPECT_TRUE(restored.sound_on());
    auto* s = again.create_object("m").add_component<engine::AudioSource>();
    s->clip = again.assets().clip("audio/title/music.ogg");
    again.tick(1.0f / 60);
    s->play();
    EXPECT_FLOAT_EQ(again.headless()->played().back().volume, 0.6f * headroom);
}

}  // namespace
