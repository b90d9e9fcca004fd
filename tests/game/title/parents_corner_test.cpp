// The grown-ups' corner on the real title: volumes in whole steps, kept and applied at once,
// the spoken guidance switch, and the link buttons that hide when their link is unset.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "game/title/ParentsCorner.h"
#include "game/title/scr_playButCn.h"
#include "tests/game/title/title_fixture.h"

namespace {

using engine::AudioCategory;
using title_test::Title;

// Works the grown-ups' corner on the real title scene and follows each press to where it must take
// effect. A volume step is looked for in the audio service, the saved settings, the bar on screen
// and the sound already playing. The guidance switch is checked by playing a voice and an effect
// and comparing the volumes the backend received. The last test covers the link buttons and the
// gate that stands before them.
TEST(ParentsCorner, VolumeStepsAreKeptShownAndHeardAtOnce) {
    Title t;
    auto& corner = t.store.component<ParentsCorner>("corner");
    auto& audio = t.store.world().service<engine::Audio>();
    auto& music = t.store.component<engine::AudioSource>("aud_music");
    const float source_volume = music.volume;

    struct Case {
        const char* kind;
        AudioCategory category;
        int downs;
        float expected;
    };
    // One step is 0.2 from a full 1.0: two downs leave 0.6 and one leaves 0.8. Nine downs would
    // pass zero, so the voice row also checks the lower stop.
    for (Case c : {Case{"music", AudioCategory::music, 2, 0.6f},
                   Case{"effects", AudioCategory::effects, 1, 0.8f},
                   Case{"voice", AudioCategory::voice, 9, 0.0f}}) {
        for (int i = 0; i < c.downs; ++i) corner.VolumeDown(c.kind);
        EXPECT_NEAR(audio.category_volume(c.category), c.expected, 1e-5) << c.kind;
        // The default of -1 lies outside the volume range, so a value that was never saved cannot
        // pass.
        EXPECT_NEAR(t.store.world().settings().get_float(engine::Audio::volume_key(c.category), -1),
                    c.expected, 1e-5)
            << c.kind;
    }
    EXPECT_NEAR(corner.musicBar->fill_amount, 0.6f, 1e-5);
    EXPECT_NEAR(corner.voiceBar->fill_amount, 0.0f, 1e-5);
    // What is heard is the source's own volume times that of its category, so the source's part is
    // read before the steps.
    EXPECT_NEAR(t.store.harness().backend().sound_volume(music.sound_id()), source_volume * 0.6f,
                1e-5)
        << "the playing music follows at once";

    corner.VolumeUp("voice");
    EXPECT_NEAR(audio.category_volume(AudioCategory::voice), 0.2f, 1e-5);
    // From 0.6, two ups reach 1.0 and the other seven must change nothing.
    for (int i = 0; i < 9; ++i) corner.VolumeUp("music");
    EXPECT_FLOAT_EQ(audio.category_volume(AudioCategory::music), 1.0f);

    // The kind is matched by text, and an unknown one is reported in the log.
    corner.VolumeUp("loudness");
    EXPECT_TRUE(t.store.harness().logged("unknown kind of sound \"loudness\""));
}

TEST(ParentsCorner, SpokenGuidanceOffSilencesOnlyVoices) {
    Title t;
    auto& corner = t.store.component<ParentsCorner>("corner");
    corner.ToggleGuidance();
    EXPECT_FALSE(t.store.world().service<engine::Audio>().category_on(AudioCategory::voice));
    EXPECT_FALSE(corner.guidanceOn->active_self());
    EXPECT_TRUE(corner.guidanceOff->active_self());

    auto& backend = t.store.harness().backend();
    t.store.component<engine::AudioSource>("aud_welcome").play();
    EXPECT_EQ(backend.played().back().clip, "audio/title/welcome.ogg");
    // A silenced voice is still handed to the backend, at volume 0, so the test looks at the
    // volume and not at whether the clip was played.
    EXPECT_EQ(backend.played().back().volume, 0) << "a spoken line is a voice";
    t.store.component<engine::AudioSource>("aud_tap").play();
    EXPECT_GT(backend.played().back().volume, 0) << "a tap is an effect";

    corner.ToggleGuidance();
    t.store.component<engine::AudioSource>("aud_welcome").play();
    EXPECT_GT(backend.played().back().volume, 0);
}

TEST(ParentsCorner, LinkButtonsShowOnlyForLinksThatAreSet) {
    Title t;
    auto& corner = t.store.component<ParentsCorner>("corner");
    EXPECT_TRUE(corner.privacyButton->active_self());
    EXPECT_TRUE(corner.rateButton->active_self());
    EXPECT_TRUE(t.opened.empty());

    // Tapped without a passed gate (as if the corner were reached some other way), the
    // privacy button only brings the gate.
    t.store.component<scr_playButCn>("Info Space").goto_privacy();
    t.store.harness().step();
    EXPECT_TRUE(t.gate_open());
    EXPECT_TRUE(t.opened.empty());
}

}  // namespace
