// An upright screen holds every scene of the build list under the turn picture: nothing runs,
// game time stands still, the scene's sounds wait, a tap reaches nothing, and a voice asks
// for the turn once. Turned back to landscape, the scene goes on from where it stood and
// every target is in view and reachable.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "game/common/TurnToLandscape.h"
#include "tests/support/harness.h"
#include "tests/support/screen_check.h"

namespace {

using testing_support::Screen;

constexpr engine::Vec2 landscape{1280, 720};

bool turn_picture_shown(testing_support::Harness& h) {
    const auto& overlay = h.backend().last_frame().overlay;
    return !overlay.empty() && overlay.back().sprite != nullptr &&
           overlay.back().sprite->path == TurnToLandscape::phone_picture;
}

class ScreenHold : public testing::TestWithParam<Screen> {};

TEST_P(ScreenHold, EverySceneWaitsUnderTheTurnPictureAndGoesOnWhenTurned) {
    const Screen upright = GetParam();
    testing_support::Harness h(5);
    h->service<TurnToLandscape>();
    ASSERT_TRUE(h->scenes().load_build_list());
    for (const std::string& scene : h->scenes().build_list()) {
        SCOPED_TRACE(scene);
        h.backend().set_screen_size(landscape);
        ASSERT_TRUE(h->scenes().load_now(scene));
        h.step(20);
        const int hints = h.times_played(TurnToLandscape::spoken_hint);
        const double game_time = h->clock().time();

        h.backend().set_screen_size(upright.size);
        h.step(2);
        EXPECT_TRUE(h->held());
        EXPECT_TRUE(h.backend().sounds_paused());
        EXPECT_TRUE(turn_picture_shown(h));
        const std::size_t sounds = h.backend().played_total();
        h.tap_screen(upright.size * 0.5f);
        h.step(30);
        EXPECT_EQ(h.times_played(TurnToLandscape::spoken_hint), hints + 1) << "asked once";
        EXPECT_EQ(h.backend().played_total(), sounds) << "nothing of the scene sounds";
        EXPECT_DOUBLE_EQ(h->clock().time(), game_time) << "game time stands still";
        EXPECT_TRUE(h->scenes().active_scene_name() == scene) << "a tap went through";

        h.backend().set_screen_size(landscape);
        h.step(2);
        EXPECT_FALSE(h->held());
        EXPECT_FALSE(h.backend().sounds_paused());
        EXPECT_GT(h->clock().time(), game_time);
        h.step(60);  // what was sliding in when the screen turned comes to rest
        const testing_support::LayoutRules rules = testing_support::rules_for_scene(scene);
        for (const auto& fault : testing_support::check_layout(h.world(), rules).faults)
            ADD_FAILURE() << "turned back: " << fault.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Upright, ScreenHold, testing::ValuesIn(testing_support::upright_screens),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.test_name);
                         });

}  // namespace
