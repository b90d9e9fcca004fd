// The small movers of the floor family: a view dragged by finger or mouse, edge and key
// panning, and tap-to-go on a body (the title screen's little trolley).
#include <gtest/gtest.h>

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/render.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_content.h"

namespace {

// One scene with a camera, a dragged view and a panning camera object.
class Movers : public ::testing::Test {
  protected:
    void SetUp() override {
        content_.write("scenes/build_list.json", R"({"scenes": ["movers"]})");
        content_.write("scenes/movers.json", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographic_size": 5}]},
            {"name": "view", "components": [{"type": "MainLevel_PlayerHome", "speed": 0.02,
              "xBoundaryLowerLimit": -3, "xBoundaryUpperLimit": 3}]},
            {"name": "pan", "components": [{"type": "MainLevel_CameraMove", "panSpeed": 6,
              "panLimit": [2, 0], "panBoarderThickness": 10}]}
        ]})");
        content_.make_harness();
        h()->scenes().load_build_list();
        ASSERT_TRUE(h()->scenes().load_now("movers"));
        h().step();
    }
    testing_support::Harness& h() { return content_.harness(); }
    engine::Object& get(const char* name) { return *h()->find(name); }

    testing_support::ScratchContent content_;
};

TEST_F(Movers, AFingerDragMovesTheViewAgainstTheFingerWithinItsLimits) {
    engine::Object& view = get("view");
    h().touch_begin({500, 300});
    h().step();
    h().touch_move({450, 300});  // 50 px to the left: the view moves right by 50 x 0.02
    h().step();
    EXPECT_NEAR(view.transform.position.x, 1.0f, 1e-4f);
    EXPECT_EQ(view.transform.position.z, -10);
    h().touch_move({100, 300});  // far enough to pass the upper limit
    h().step();
    EXPECT_FLOAT_EQ(view.transform.position.x, 3.0f);
    h().touch_end({100, 300});
    h().step(2);
    EXPECT_FLOAT_EQ(view.transform.position.x, 3.0f);
}

TEST_F(Movers, TheWKeyPansRightUpToTheLimitAndTheOtherKeysDoNothing) {
    engine::Object& pan = get("pan");
    h().key(engine::Key::a);
    h().step();
    EXPECT_EQ(pan.transform.position.x, 0);
    h().key(engine::Key::w);
    h().step();
    EXPECT_NEAR(pan.transform.position.x, 6 * testing_support::Harness::frame_time, 1e-5f);
    for (int i = 0; i < 40; ++i) {
        h().key(engine::Key::w);
        h().step();
    }
    EXPECT_FLOAT_EQ(pan.transform.position.x, 2.0f);
}

TEST(TitleCart, RollsTowardATapOnThePavementAndStopsOnceItPassesIt) {
    testing_support::Harness h(1);
    h->scenes().load_build_list();
    ASSERT_TRUE(h->scenes().load_now("0_PlayGameScene"));
    h.step(3);
    engine::Object& cart = *h->find("title_cart");
    const float start = cart.position().x;
    const engine::Vec2 tap =
        h->service<engine::Render>().world_to_screen({start + 3, cart.position().y});
    h.tap_screen(tap);
    h.step(30);
    EXPECT_GT(cart.position().x, start + 0.5f);
    h.run_seconds(3);
    const float rest = cart.position().x;
    EXPECT_NEAR(rest, start + 3, 0.2f);
    EXPECT_EQ(cart.get_component<engine::Rigidbody2D>()->velocity().x, 0);
    h.step(30);
    EXPECT_EQ(cart.position().x, rest);
}

}  // namespace
