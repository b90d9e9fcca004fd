// A grown-up at the title, by touch only: the gear brings the settings panel down, the lock
// brings the gate, a wrong answer buzzes and asks again once the tapping stops, two right
// ones in a row open the grown-ups' corner; there the music goes down, the privacy page
// shows inside the panel (no link opens), and the game started again keeps the music where
// it was set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/platform.h"
#include "game/title/OutsideLinks.h"
#include "game/title/Parentalgate.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;

TEST(TitlePlay, AGrownUpPassesTheGateSetsTheMusicAndOpensThePrivacyPage) {
    testing_support::StoreDriver store(11);
    std::vector<std::string> opened;
    store.world().service<engine::Platform>().set_url_opener_for_tests(
        [&](const std::string& url) { opened.push_back(url); });
    ASSERT_TRUE(store.world().scenes().load_now("0_PlayGameScene"));
    store.harness().step();
    auto& h = store.harness();
    auto& gate = store.component<Parentalgate>("ParentGateway_Canvas");
    auto gate_open = [&] { return gate.object().active_in_hierarchy(); };

    // Behind the gear: the sound switch and the lock, nothing else.
    store.tap("btn_settings");
    store.run_until(
        "the settings panel is down",
        [&] { return store.component<engine::Animator>("settings_panel").state_finished(); },
        frames(1));
    store.tap("btn_grownups");
    ASSERT_TRUE(store.run_until("the gate shows", gate_open, 3));
    EXPECT_EQ(h.times_played("audio/title/gate_ask.ogg"), 1) << "the question is spoken";

    const int wrong = gate.random == 1 ? 3 : 1;
    store.tap("answer_" + std::to_string(wrong));
    store.run_until(
        "the wrong answer buzzes", [&] { return h.logged("platform: vibrate"); }, frames(0.3f));
    EXPECT_TRUE(store.object("wrong").active_in_hierarchy());
    store.run_until(
        "a new question", [&] { return !store.object("wrong").active_self(); },
        frames(static_cast<float>(GateRules::first_pause) + 0.2f));
    EXPECT_TRUE(gate_open());
    EXPECT_EQ(h.times_played("audio/title/gate_ask.ogg"), 2);
    EXPECT_TRUE(opened.empty());

    // The question heard and read, its product; then the second question the same way.
    for (int question = 0; question < GateRules::rights_to_pass; ++question) {
        ASSERT_TRUE(store.run_until(
            "a question", [&] { return gate.rules().waiting_for_answer(); }, frames(1)));
        h.run_seconds(1.5f);
        store.tap("answer_" + std::to_string(gate.random));
    }
    store.run_until(
        "the gate lets the grown-up through", [&] { return !gate_open(); }, frames(0.4f));
    auto& info = store.component<engine::Animator>("Info Space");
    store.run_until(
        "the corner is open", [&] { return info.is_in_state("shown"); }, frames(1));
    EXPECT_TRUE(opened.empty()) << "passing the gate opens no link by itself";

    // Two steps down for the music, heard at once.
    auto& music = store.component<engine::AudioSource>("aud_music");
    engine::Object& music_down = *store.object("row_music").find_child("btn_down");
    store.tap(music_down);
    store.tap(music_down);
    auto& audio = h->service<engine::Audio>();
    EXPECT_NEAR(audio.category_volume(engine::AudioCategory::music), 0.6f, 1e-4);
    EXPECT_NEAR(h.backend().sound_volume(music.sound_id()),
                audio.mixed_volume(*music.clip, music.volume), 1e-4);

    store.tap("btn_privacy");
    EXPECT_TRUE(store.object("privacy").active_in_hierarchy());
    EXPECT_TRUE(opened.empty()) << "the privacy page is inside the game";
    store.tap("btn_privacyBack");

    store.tap("btn_closeInfo");
    store.run_until(
        "the corner has gone", [&] { return info.is_in_state("hidden"); }, frames(1));

    // The game again, on the same device: the stored mix comes back before a sound plays.
    engine::WorldOptions options;
    options.data_dir = h.data_dir();
    options.seed = 11;
    options.echo_log = false;
    engine::World again(options);
    ASSERT_TRUE(again.scenes().load_build_list());
    ASSERT_TRUE(again.scenes().load_now("0_PlayGameScene"));
    again.tick(1.0f / 60);
    const engine::AudioSource* replayed =
        again.find("aud_music")->get_component<engine::AudioSource>();
    ASSERT_TRUE(replayed->is_playing());
    auto& restored = again.service<engine::Audio>();
    EXPECT_NEAR(restored.category_volume(engine::AudioCategory::music), 0.6f, 1e-4);
    EXPECT_NEAR(again.headless()->sound_volume(replayed->sound_id()),
                restored.mixed_volume(*replayed->clip, replayed->volume), 1e-4);
}

}  // namespace
