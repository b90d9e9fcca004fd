// The grown-ups' corner on the real title: volumes in whole steps, kept and applied at once,
// the spoken guidance switch, the store buttons that hide when their link is unset, the
// privacy page inside the panel, and a shade that holds while the panel slides.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/title/OutsideLinks.h"
#include "game/title/ParentsCorner.h"
#include "game/title/ShareManager.h"
#include "game/title/scr_playButCn.h"
#include "tests/game/title/title_fixture.h"

namespace {

using engine::AudioCategory;
using title_test::Title;

// Each kind of sound is checked in three places: the live category volume, the saved setting and,
// for music, the sound already playing.
TEST(ParentsCorner, VolumeStepsAreKeptShownAndHeardAtOnce) {
    Title t;
    auto& corner = t.store.component<ParentsCorner>("corner");
    auto& audio = t.store.world().service<engine::Audio>();
    auto& music = t.store.component<engine::AudioSource>("aud_music");
    // The source's own volume, taken before any step, so the expected mix below can be worked out
    // from it and the new category volume.
    const float source_volume = music.volume;

    struct Case {
        const char* kind;
        AudioCategory category;
        int downs;
        float expected;
    };
    // Every step is 0.2 and the volumes start at 1. Two steps down leave music at 0.6 and one
    // leaves effects at 0.8. Voice reaches 0 after five steps, and the other four must not take it
    // lower.
    for (Case c : {Case{"music", AudioCategory::music, 2, 0.6f},
                   Case{"effects", AudioCategory::effects, 1, 0.8f},
                   Case{"voice", AudioCategory::voice, 9, 0.0f}}) {
        for (int i = 0; i < c.downs; ++i) corner.VolumeDown(c.kind);
        EXPECT_NEAR(audio.category_volume(c.category), c.expected, 1e-5) << c.kind;
        // The default of -1 tells a setting that was never saved from a volume saved as 0.
        EXPECT_NEAR(t.store.world().settings().get_float(engine::Audio::volume_key(c.category), -1),
                    c.expected, 1e-5)
            << c.kind;
    }
    EXPECT_NEAR(corner.musicBar->fill_amount, 0.6f, 1e-5);
    EXPECT_NEAR(corner.voiceBar->fill_amount, 0.0f, 1e-5);
    EXPECT_NEAR(t.store.harness().backend().sound_volume(music.sound_id()),
                audio.mixed_volume(*music.clip, source_volume), 1e-5)
        << "the playing music follows at once";

    // One step up from the bottom gives 0.2, so the surplus steps down were not stored up as a
    // debt to be worked off first.
    corner.VolumeUp("voice");
    EXPECT_NEAR(audio.category_volume(AudioCategory::voice), 0.2f, 1e-5);
    // From 0.6 two steps reach the top; the other seven show that the volume stops at 1.
    for (int i = 0; i < 9; ++i) corner.VolumeUp("music");
    EXPECT_FLOAT_EQ(audio.category_volume(AudioCategory::music), 1.0f);

    // A kind that matches none of the three is reported in the log.
    corner.VolumeUp("loudness");
    EXPECT_TRUE(t.store.harness().logged("unknown kind of sound \"loudness\""));
}

TEST(ParentsCorner, SpokenGuidanceOffSilencesOnlyVoices) {
    Title t;
    auto& corner = t.store.component<ParentsCorner>("corner");
    corner.ToggleGuidance();
    // The switch turns the whole voice category off, which is separate from the volume steps of
    // that category.
    EXPECT_FALSE(t.store.world().service<engine::Audio>().category_on(AudioCategory::voice));
    EXPECT_FALSE(corner.guidanceOn->active_self());
    EXPECT_TRUE(corner.guidanceOff->active_self());

    auto& backend = t.store.harness().backend();
    // A silenced line is still played and logged, but at volume 0, so the test looks at the volume
    // of the latest play and not at whether one happened.
    t.store.component<engine::AudioSource>("aud_welcome").play();
    EXPECT_EQ(backend.played().back().clip, "audio/title/welcome.ogg");
    EXPECT_EQ(backend.played().back().volume, 0) << "a spoken line is a voice";
    t.store.component<engine::AudioSource>("aud_tap").play();
    EXPECT_GT(backend.played().back().volume, 0) << "a tap is an effect";

    // The second toggle must bring back an audible voice, so the switch does not lose the volume
    // it silenced.
    corner.ToggleGuidance();
    t.store.component<engine::AudioSource>("aud_welcome").play();
    EXPECT_GT(backend.played().back().volume, 0);
}

TEST(ParentsCorner, StoreButtonsShowOnlyForLinksThatAreSet) {
    Title t;
    auto& corner = t.store.component<ParentsCorner>("corner");
    EXPECT_FALSE(corner.rateButton->active_self()) << "the game ships no store page yet";
    EXPECT_FALSE(corner.storePageButton->active_self());
    EXPECT_TRUE(t.store.object("btn_privacy").active_self())
        << "the privacy page is the game's own";

    auto& links = t.store.world().service<OutsideLinks>();
    links.set_link_for_tests(OutsideLinks::store_page_ios, "https://store.test/minimart");
    // The buttons are set by the refresh, so a link that changes while the corner exists needs
    // this call before its button appears.
    corner.fn_refresh();
    EXPECT_TRUE(corner.storePageButton->active_self());
    // Only the store page link was set, so the rate button staying hidden shows that each button
    // follows its own link.
    EXPECT_FALSE(corner.rateButton->active_self());

    // The iPhone store button asks for the gate like every link, and opens after it.
    t.store.component<ShareManager>("Info Space").rateus();
    t.store.harness().step();
    EXPECT_TRUE(t.gate_open());
    t.pass_gate();
    // Comparing the whole list proves that the link opened once and that nothing else opened with
    // it.
    EXPECT_EQ(t.opened, std::vector<std::string>{"https://store.test/minimart"});
}

TEST(ParentsCorner, ThePrivacyPageShowsInsideThePanelAndOpensNothing) {
    Title t;
    t.open_gate();
    t.pass_gate();
    // Lets the panel finish sliding in; until then its shade holds back taps.
    t.store.harness().run_seconds(0.6f);
    t.store.tap("btn_privacy");
    t.store.harness().step();
    EXPECT_TRUE(t.opened.empty()) << "no browser: the page is inside the game";
    EXPECT_FALSE(t.gate_open());
    ASSERT_TRUE(t.store.object("privacy").active_in_hierarchy());
    EXPECT_FALSE(t.store.object("corner").active_self());
    std::string page;
    // Joins every text under the page, because the wording may be spread over several Text
    // components. Each phrase searched for below must sit within one of them, as a line break is
    // put between them.
    for (engine::Text* text : t.store.object("privacy").get_components_in_children<engine::Text>())
        page += text->text + "\n";
    for (const char* told : {"settings", "toy counts", "trip in progress", "this device",
                             "data folder", "sends nothing anywhere"})
        EXPECT_NE(page.find(told), std::string::npos) << told << " in\n" << page;

    t.store.tap("btn_privacyBack");
    EXPECT_TRUE(t.store.object("corner").active_self());
    EXPECT_FALSE(t.store.object("privacy").active_self());

    // Closed while the page shows, the panel opens on the corner next time.
    t.store.tap("btn_privacy");
    // Closes the panel without using the page's own back button, so closing itself has to swap the
    // page for the corner.
    t.store.tap("btn_closeInfo");
    EXPECT_TRUE(t.store.object("corner").active_self());
    EXPECT_FALSE(t.store.object("privacy").active_self());
}

// Uses the Play button as the probe: its loading bar shows whether a tap got through the shade.
TEST(ParentsCorner, TapsWhileThePanelSlidesInOrOutReachNothingBehindIt) {
    Title t;
    auto& info = t.store.component<engine::Animator>("Info Space");
    t.open_gate();
    t.pass_gate();
    // pass_gate() ends about 0.05 s after the 0.3 s success step, so the panel has only begun to
    // move. These state checks are ASSERTs because a tap at any other moment would prove nothing.
    ASSERT_TRUE(info.is_in_state("info_open")) << "the panel is sliding in";
    t.store.tap("btn_play");
    // Also an ASSERT: if Play had started here, the loading bar could say nothing about the later
    // taps.
    ASSERT_FALSE(t.store.object("loadingBar").active_self()) << "Play is under the shade";

    t.store.harness().run_seconds(0.6f);
    ASSERT_TRUE(info.is_in_state("shown"));
    t.store.tap("btn_closeInfo");
    ASSERT_TRUE(info.is_in_state("info_close"));
    t.store.tap("btn_play");
    EXPECT_FALSE(t.store.object("loadingBar").active_self()) << "nor while it slides away";

    t.store.harness().run_seconds(0.5f);
    ASSERT_TRUE(info.is_in_state("hidden"));
    // The same tap now works, which shows that the earlier ones failed because of the shade and
    // not because the tap missed the button.
    t.store.tap("btn_play");
    EXPECT_TRUE(t.store.object("loadingBar").active_self()) << "once it has gone, Play plays";
}

}  // namespace
