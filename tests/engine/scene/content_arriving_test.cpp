// A background load whose scene file has not arrived yet waits for it while the content is
// still coming in parts, and fails as before once nothing more is coming or it waited too long.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/harness.h"
#include "tests/support/scratch_content.h"

namespace {

using testing_support::Harness;

class ContentArriving : public ::testing::Test, protected testing_support::ScratchContent {
  protected:
    void SetUp() override {
        write("scenes/build_list.json", R"({"scenes": ["floor", "shop"]})");
        write("scenes/floor.json", R"({"objects": [{"name": "cart"}]})");
        Harness& h = make_harness();
        ASSERT_TRUE(h->scenes().load_build_list());
        ASSERT_TRUE(h->scenes().load_now("floor"));
        h->scenes().set_content_arriving([this] { return arriving; });
        h.step();
    }
    Harness& h() { return harness(); }
    int lines_with(const std::string& words) {
        int n = 0;
        for (const auto& line : h()->log().lines()) n += line.find(words) != std::string::npos;
        return n;
    }
    bool arriving = true;
};

TEST_F(ContentArriving, TheLoadWaitsForTheSceneFileAndSwitchesOnceItIsIn) {
    auto op = h()->scenes().load_async("shop");
    h().step(50);
    EXPECT_FALSE(op->failed());
    EXPECT_FALSE(op->is_done());
    EXPECT_EQ(op->progress(), 0);
    EXPECT_EQ(h()->scenes().active_scene_name(), "floor");
    EXPECT_EQ(lines_with("waiting for the rest of the content"), 1);  // said once, not a frame

    write("scenes/shop.json", R"({"objects": [{"name": "shelf"}]})");
    arriving = false;
    for (int i = 0; i < 10 && !op->is_done(); ++i) h().step();
    EXPECT_TRUE(op->is_done());
    EXPECT_EQ(h()->scenes().active_scene_name(), "shop");
}

TEST_F(ContentArriving, NothingMoreComingOrTooLongAWaitFailsTheLoadAsBefore) {
    arriving = false;
    auto at_once = h()->scenes().load_async("shop");
    h().step(2);
    EXPECT_TRUE(at_once->failed());

    arriving = true;
    auto waited = h()->scenes().load_async("shop");
    h().step(engine::Scenes::content_wait_most_frames - 1);
    EXPECT_FALSE(waited->failed());
    h().step(3);
    EXPECT_TRUE(waited->failed());
    EXPECT_EQ(h()->scenes().active_scene_name(), "floor");
}

}  // namespace
