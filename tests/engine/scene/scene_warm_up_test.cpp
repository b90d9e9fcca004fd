// A background load hands a backend that asks for it the pictures the next scene shows, at
// their size on screen, a few each frame, and switches only after the last one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/scratch_content.h"

namespace {

using testing_support::Harness;

class SceneWarmUp : public ::testing::Test, protected testing_support::ScratchContent {
  protected:
    void SetUp() override {
        write("art/box.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"></svg>)");
        write("art/icon.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50"></svg>)");
        write("scenes/build_list.json", R"({"scenes": ["loader", "shop"]})");
        write("scenes/loader.json", R"({"objects": [{"name": "bar"}]})");
        // Camera: 768 pixels show 8 units, so 96 pixels a unit; the box is 2 x 1 units.
        write("scenes/shop.json", R"({"objects": [
            {"name": "cam", "tag": "MainCamera", "components": [{"type": "Camera", "orthographic_size": 4}]},
            {"name": "wide", "scale": [2, 3], "components": [{"type": "SpriteRenderer", "sprite": "art/box.svg"}]},
            {"name": "hidden", "active": false, "children": [
                {"name": "under", "components": [{"type": "SpriteRenderer", "sprite": "art/icon.svg"}]}]},
            {"name": "off", "components": [{"type": "SpriteRenderer", "sprite": "art/icon.svg", "enabled": false}]},
            {"name": "group", "scale": [0.5, 0.5], "children": [
                {"name": "small", "components": [{"type": "SpriteRenderer", "sprite": "art/box.svg"}]}]},
            {"name": "canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "badge", "components": [
                    {"type": "UiRect", "size": [200, 100]}, {"type": "Image", "sprite": "art/icon.svg"}]}]}
        ]})");
        Harness& h = make_harness();
        h.backend().set_screen_size({1024, 768});
        ASSERT_TRUE(h->scenes().load_build_list());
        ASSERT_TRUE(h->scenes().load_now("loader"));
        h.step();
    }
    Harness& h() { return harness(); }
};

TEST_F(SceneWarmUp, ListsWhatTheSceneShowsAtItsSizeInHierarchyOrder) {
    h().backend().set_sprite_warm_up(true);
    auto op = h()->scenes().load_async("shop");
    for (int i = 0; i < 20 && !op->is_done(); ++i) h().step();
    ASSERT_TRUE(op->is_done());

    struct Expected {
        const char* path;
        float width, height;
    };
    const std::vector<Expected> expected = {
        {"art/box.svg", 384, 288},   // 4 x 3 units
        {"art/box.svg", 96, 48},     // half size through its parent
        {"art/icon.svg", 200, 100},  // the interface rectangle, not the picture's own size
    };
    const auto& warmed = h().backend().warmed();
    ASSERT_EQ(warmed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(warmed[i].sprite.sprite->path, expected[i].path);
        EXPECT_NEAR(warmed[i].sprite.pixel_size.x, expected[i].width, 0.01f);
        EXPECT_NEAR(warmed[i].sprite.pixel_size.y, expected[i].height, 0.01f);
    }
}

TEST_F(SceneWarmUp, SpreadsOverFramesWhileTheOldSceneRunsThenSwitches) {
    // Each picture costs 10 ms, so a frame's share (12 ms) takes two of the three; then the
    // backend is still busy with them for three more frames.
    constexpr int busy_frames = 3;
    h().backend().set_sprite_warm_up(true, 0.010, busy_frames);
    auto op = h()->scenes().load_async("shop");
    int switched_after = -1;
    float last_progress = 0;
    for (int i = 0; i < 30 && !op->is_done(); ++i) {
        EXPECT_EQ(h()->scenes().active_scene_name(), "loader");
        EXPECT_GE(op->progress(), last_progress);  // the bar moves on while pictures warm
        EXPECT_LE(op->progress(), 0.9f);
        last_progress = op->progress();
        h().step();
        if (op->is_done()) switched_after = h().backend().frames_presented();
    }
    ASSERT_TRUE(op->is_done());
    EXPECT_EQ(h()->scenes().active_scene_name(), "shop");
    const auto& warmed = h().backend().warmed();
    ASSERT_EQ(warmed.size(), 3u);
    EXPECT_EQ(warmed[0].frames_presented, warmed[1].frames_presented);
    EXPECT_EQ(warmed[2].frames_presented, warmed[1].frames_presented + 1);
    EXPECT_EQ(switched_after, warmed[2].frames_presented + 1 + busy_frames);
    EXPECT_GT(last_progress, 0.5f);
}

TEST_F(SceneWarmUp, ABackendThatStaysBusySwitchesAfterAFewSecondsAnyway) {
    h().backend().set_sprite_warm_up(true, 0, 1000);
    auto op = h()->scenes().load_async("shop");
    for (int i = 0; i < engine::Scenes::warm_up_most_waits + 20 && !op->is_done(); ++i) h().step();
    EXPECT_TRUE(op->is_done());
    EXPECT_EQ(h()->scenes().active_scene_name(), "shop");
}

// A scripted run must repeat exactly: how long the pictures take to make, here or on a
// worker, must not move the frame the scene switches on.
TEST_F(SceneWarmUp, ARepeatableLoadTakesTheSameFramesHoweverLongThePicturesTake) {
    struct Pace {
        double seconds_each;
        int busy_answers;
    };
    const Pace paces[] = {{0, 0}, {0.010, 3}, {0.050, 40}, {0.001, 1000}};
    h()->scenes().set_repeatable(true);
    std::vector<int> frames;
    for (const Pace& pace : paces) {
        h().backend().set_sprite_warm_up(true, pace.seconds_each, pace.busy_answers);
        auto op = h()->scenes().load_async("shop");
        int taken = 0;
        while (!op->is_done() && taken < 200) {
            h().step();
            ++taken;
        }
        EXPECT_TRUE(op->is_done());
        EXPECT_EQ(h()->scenes().active_scene_name(), "shop");
        frames.push_back(taken);
        ASSERT_TRUE(h()->scenes().load_now("loader"));
    }
    EXPECT_EQ(frames, std::vector<int>(frames.size(), frames.front()));
    EXPECT_EQ(h().backend().warmed().size(), 3 * frames.size()) << "every picture handed over";
}

TEST_F(SceneWarmUp, BackendThatDoesNotAskGetsNothingAndLoadsAsBefore) {
    auto op = h()->scenes().load_async("shop");
    int frames = 0;
    while (!op->is_done() && frames < 20) {
        h().step();
        ++frames;
    }
    EXPECT_TRUE(op->is_done());
    EXPECT_EQ(frames, 3);  // reading, parsing, switching
    EXPECT_TRUE(h().backend().warmed().empty());
}

}  // namespace
