// The music under a voice line, with the game's own clips: it steps back while the line plays
// and comes back after, the grown-ups' volumes still apply, and the loudest voice, effect and
// piece of music sounding together, peak on peak, stay under full scale.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/audio/audio_source.h"
#include "tests/support/harness.h"

namespace {

using engine::AudioCategory;
using engine::MusicDucking;
using testing_support::Harness;

// The largest sample of a clip, decoded.
float peak_of(const std::filesystem::path& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.string().c_str(), &ogg) != 0) return -1;
    float peak = 0;
    float** pcm = nullptr;
    int section = 0;
    long frames = 0;
    const int channels = ov_info(&ogg, -1)->channels;
    while ((frames = ov_read_float(&ogg, &pcm, 4096, &section)) > 0)
        for (int c = 0; c < channels; ++c)
            for (long i = 0; i < frames; ++i) peak = std::max(peak, std::fabs(pcm[c][i]));
    ov_clear(&ogg);
    return peak;
}

struct Loudest {
    std::string clip;
    float peak = 0;
};

struct MusicUnderVoice : ::testing::Test {
    Harness h;
    engine::Audio& audio = h->service<engine::Audio>();

    engine::AudioSource& source(const std::string& clip, bool loop) {
        auto* s = h->create_object(clip).add_component<engine::AudioSource>();
        s->clip = h->assets().clip(clip);
        EXPECT_NE(s->clip, nullptr) << clip;
        s->loop = loop;
        return *s;
    }
    float heard(const engine::AudioSource& s) { return h.backend().sound_volume(s.sound_id()); }

    // The clip of a kind with the highest peak, from the content's own table of kinds.
    Loudest loudest(AudioCategory kind) {
        Loudest best;
        const std::filesystem::path content = MINIMART_CONTENT_DIR;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content / "audio")) {
            if (entry.path().extension() != ".ogg") continue;
            const std::string clip = std::filesystem::relative(entry.path(), content).string();
            if (h->assets().clip(clip)->category != kind) continue;
            const float peak = peak_of(entry.path());
            if (peak > best.peak) best = {clip, peak};
        }
        return best;
    }
};

TEST_F(MusicUnderVoice, MusicStepsBackUnderAVoiceAndComesBackWithThePanelsVolumes) {
    auto& music = source("audio/music/floor.ogg", true);
    auto& effect = source("audio/floor/walk.ogg", true);
    auto& voice = source("audio/floor/tablet.ogg", false);
    audio.set_category_volume(AudioCategory::music, 0.8f);
    audio.set_category_volume(AudioCategory::effects, 0.6f);
    audio.set_category_volume(AudioCategory::voice, 0.9f);
    h.step();
    music.play();
    effect.play();
    const float full = 0.8f * engine::Audio::headroom;
    EXPECT_FLOAT_EQ(heard(music), full);

    voice.play();
    EXPECT_FLOAT_EQ(heard(voice), 0.9f * engine::Audio::headroom);
    h.run_seconds(MusicDucking::fall_seconds + 0.05f);
    EXPECT_FLOAT_EQ(heard(music), full * MusicDucking::ducked);
    EXPECT_FLOAT_EQ(heard(effect), 0.6f * engine::Audio::headroom) << "effects do not duck";
    // A panel change while ducked keeps the duck.
    audio.set_category_volume(AudioCategory::music, 0.4f);
    EXPECT_FLOAT_EQ(heard(music), 0.4f * engine::Audio::headroom * MusicDucking::ducked);

    // Coming back: slowly after the line ends, then the whole way.
    h.run_seconds(voice.clip->length_seconds);
    ASSERT_FALSE(voice.is_playing());
    h.run_seconds(MusicDucking::return_seconds / 2);
    EXPECT_GT(heard(music), 0.4f * engine::Audio::headroom * MusicDucking::ducked);
    EXPECT_LT(heard(music), 0.4f * engine::Audio::headroom);
    h.run_seconds(MusicDucking::return_seconds / 2 + 0.05f);
    EXPECT_FLOAT_EQ(heard(music), 0.4f * engine::Audio::headroom);

    // A voice one-shot ducks as well, and music switched off stays silent through it all.
    audio.play_one_shot(*voice.clip);
    audio.set_category_on(AudioCategory::music, false);
    h.run_seconds(MusicDucking::fall_seconds + 0.05f);
    EXPECT_EQ(heard(music), 0);
    audio.set_category_on(AudioCategory::music, true);
    EXPECT_FLOAT_EQ(heard(music), 0.4f * engine::Audio::headroom * MusicDucking::ducked);
}

TEST_F(MusicUnderVoice, TheLoudestVoiceEffectAndMusicTogetherDoNotClip) {
    const Loudest voice = loudest(AudioCategory::voice);
    const Loudest effect = loudest(AudioCategory::effects);
    const Loudest music = loudest(AudioCategory::music);
    for (const auto* l : {&voice, &effect, &music}) ASSERT_GT(l->peak, 0.1f) << l->clip;

    auto& m = source(music.clip, true);
    auto& e = source(effect.clip, true);
    auto& v = source(voice.clip, true);
    h.step();
    for (auto* s : {&m, &e, &v}) s->play();
    h.run_seconds(MusicDucking::fall_seconds + 0.05f);
    // Whatever lines up, the mix's largest sample is at most the sum of the peaks.
    const float worst = voice.peak * heard(v) + effect.peak * heard(e) + music.peak * heard(m);
    EXPECT_LT(worst, 1.0f) << voice.clip << " " << voice.peak << ", " << effect.clip << " "
                           << effect.peak << ", " << music.clip << " " << music.peak;

    // Without the voice the music is back at full, and with the effect still fits.
    v.stop();
    h.run_seconds(MusicDucking::return_seconds + 0.05f);
    EXPECT_FLOAT_EQ(heard(m), engine::Audio::headroom);
    EXPECT_LT(effect.peak * heard(e) + music.peak * heard(m), 1.0f);
}

}  // namespace
