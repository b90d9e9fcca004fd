// Every scene of the build list on the screens children hold: 4:3 tablets, 16:10 and 16:9
// laptops, 19.5:9 and 21:9 phones. On each, every touch target (a button, a tapped collider)
// and every list board must lie inside the view, a finger at its centre must reach it (no
// shade, panel or other target on top), no target may sit under a list board nor a board's own
// button over one of its rows, and none may be smaller than 7% of the screen's shorter side,
// and the backdrop reaches every edge. Each scene
// is loaded once per screen and run a few frames, headless. Upright screens are covered by
// screen_hold_test.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/screen_check.h"

namespace {

using testing_support::LayoutFault;
using testing_support::Screen;

// Long enough for what slides in at a scene's start (the cake's shelf) to come to rest.
constexpr int settle_frames = 60;

class ScreenLayout : public testing::TestWithParam<Screen> {};

TEST_P(ScreenLayout, EveryTargetAndListBoardOfEverySceneIsInViewAndReachable) {
    const Screen screen = GetParam();
    testing_support::Harness h(5);
    ASSERT_TRUE(h->scenes().load_build_list());
    h.backend().set_screen_size(screen.size);
    std::string table;
    std::vector<LayoutFault> faults;
    for (const std::string& scene : h->scenes().build_list()) {
        ASSERT_TRUE(h->scenes().load_now(scene)) << scene;
        h.step(settle_frames);
        const testing_support::LayoutReport report =
            testing_support::check_layout(h.world(), testing_support::rules_for_scene(scene));
        char row[160];
        std::snprintf(row, sizeof row, "  %-26s %3d targets %d boards  %s\n", scene.c_str(),
                      report.targets, report.boards,
                      report.faults.empty()
                          ? "ok"
                          : (std::to_string(report.faults.size()) + " faults").c_str());
        table += row;
        for (LayoutFault f : report.faults) {
            f.what = scene + ": " + f.what;
            faults.push_back(f);
        }
    }
    std::printf("%s (%gx%g)\n%s", screen.name, screen.size.x, screen.size.y, table.c_str());
    for (const LayoutFault& f : faults) ADD_FAILURE() << f.what;
}

INSTANTIATE_TEST_SUITE_P(Landscape, ScreenLayout,
                         testing::ValuesIn(testing_support::landscape_screens),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.test_name);
                         });

}  // namespace
