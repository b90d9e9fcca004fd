// The settings panel's three states, the child's sound switch, and the quit on a desktop,
// which goes through the parental gate.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_rect.h"
#include "game/title/SoundToggle.h"
#include "game/title/scr_settings.h"
#include "tests/game/title/title_fixture.h"

namespace {

using title_test::Title;

TEST(SettingsPanel, RestsHiddenThenSlidesDownUpAndDownAgain) {
    Title t;
    auto& panel = t.store.component<scr_settings>("settings_panel");
    auto& anim = t.store.component<engine::Animator>("settings_panel");
    // Reads the position anew on each call. A value above 0 puts the panel over the top edge, and
    // one below 0 brings it into view.
    auto top = [&] {
        return t.store.component<engine::UiRect>("settings_panel").anchored_position.y;
    };
    // The animator stays off until the first tap on the gear, so nothing moves the panel while it
    // rests.
    EXPECT_FALSE(anim.enabled());
    EXPECT_FALSE(panel.shown);
    EXPECT_GT(top(), 0) << "out of sight above the top edge";

    struct Step {
        const char* state;
        bool shown;
        bool below_top;
    };
    // The third step repeats the first, to show that the panel can come down again after it has
    // gone up and is not limited to one round.
    for (Step s : {Step{"anim_settingDown", true, true}, Step{"anim_settingUp", false, false},
                   Step{"anim_settingDown", true, true}}) {
        t.store.tap("btn_settings");
        t.store.harness().run_seconds(0.5f);
        EXPECT_TRUE(anim.enabled());
        EXPECT_EQ(anim.current_state(), s.state);
        EXPECT_EQ(panel.shown, s.shown);
        EXPECT_EQ(top() < 0, s.below_top) << s.state;
    }
}

TEST(SettingsPanel, TheSoundSwitchSilencesEverythingShowsItsStateAndIsKept) {
    Title t;
    t.store.tap("btn_settings");
    t.store.harness().run_seconds(0.5f);
    auto& audio = t.store.world().service<engine::Audio>();
    auto& music = t.store.component<engine::AudioSource>("aud_music");
    ASSERT_TRUE(music.is_playing());
    // Kept so that switching the sound back on can be checked against the exact volume from
    // before.
    const float full = t.store.harness().backend().sound_volume(music.sound_id());
    EXPECT_GT(full, 0);

    t.store.tap("btn_sound");
    EXPECT_FALSE(audio.sound_on());
    EXPECT_EQ(t.store.harness().backend().sound_volume(music.sound_id()), 0)
        << "the music too, at once";
    auto& toggle = t.store.component<SoundToggle>("btn_sound");
    EXPECT_FALSE(toggle.onMark->active_self());
    EXPECT_TRUE(toggle.offMark->active_self()) << "a crossed speaker, not only a colour";
    // The default is 1, so reading 0 proves that the switch wrote the setting.
    EXPECT_EQ(t.store.world().settings().get_int(engine::Audio::sound_on_key, 1), 0);

    t.store.tap("btn_sound");
    EXPECT_TRUE(audio.sound_on());
    EXPECT_FLOAT_EQ(t.store.harness().backend().sound_volume(music.sound_id()), full);
    // One play over the two taps: the clip goes with just one direction of the switch.
    EXPECT_EQ(t.store.harness().times_played("audio/title/sound_on.ogg"), 1);
    EXPECT_TRUE(toggle.onMark->active_self());
}

// Two keys, two outcomes: the back key neither opens the gate nor quits, while escape opens the
// gate and the quit waits for both right answers.
TEST(ExitOnDesktop, EscapeQuitsOnlyThroughTheGateAndAPhonesBackKeyDoesNothing) {
    Title t;
    t.store.harness().key(engine::Key::back);
    t.store.harness().step();
    EXPECT_FALSE(t.gate_open());
    EXPECT_FALSE(t.store.world().quit_requested()) << "a child reaches the back key";

    t.store.harness().key(engine::Key::escape);
    t.store.harness().step();
    EXPECT_TRUE(t.gate_open());
    EXPECT_FALSE(t.store.world().quit_requested()) << "a child reaches a keyboard too";

    t.pass_gate();
    EXPECT_TRUE(t.store.world().quit_requested());
    EXPECT_TRUE(t.store.harness().logged("Application terminated"));
    // The gate remembers why it was opened. A pass asked for by escape ends in the quit and must
    // not also start the slide of the corner.
    EXPECT_FALSE(t.store.component<engine::Animator>("Info Space").get_bool("play"))
        << "the pass was for quitting, not for the corner";
}

// The wish to quit belongs to one opening of the gate. If it outlived the closing, a grown-up who
// later came for the corner would end the game instead.
TEST(ExitOnDesktop, AGateClosedUnansweredForgetsTheQuit) {
    Title t;
    t.store.harness().key(engine::Key::escape);
    t.store.harness().step();
    t.store.tap("btn_closeGate");
    // Opened by the gear and the lock this time, so the pass below has to lead to the corner.
    t.open_gate();
    t.pass_gate();
    EXPECT_FALSE(t.store.world().quit_requested());
    EXPECT_TRUE(t.store.component<engine::Animator>("Info Space").get_bool("play") ||
                t.store.component<engine::Animator>("Info Space").is_in_state("info_open"));
}

}  // namespace
