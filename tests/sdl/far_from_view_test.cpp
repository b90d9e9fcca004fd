// A world picture far outside the camera's view is neither drawn nor made: a long scene holds
// only the pictures about its view. One within half a view of it is made before it comes in,
// and any picture is made once it does.
#include <gtest/gtest.h>

#include "tests/sdl/painter_rig.h"

namespace {

using engine::DrawItem;
using engine::DrawList;

constexpr int width = 64, height = 48;
constexpr float half_height = 2.4f;  // the camera shows 6.4 x 4.8 units, 10 pixels a unit

DrawItem box_at(const engine::Sprite& sprite, float x) {
    DrawItem item;
    item.sprite = &sprite;
    item.corners[0] = {x - 0.5f, -0.5f};
    item.corners[1] = {x + 0.5f, -0.5f};
    item.corners[2] = {x + 0.5f, 0.5f};
    item.corners[3] = {x - 0.5f, 0.5f};
    item.color = {1, 1, 1, 1};
    return item;
}

TEST(FarFromView, APictureFarOutsideTheViewIsNotMadeUntilItComesNear) {
    testing_support::PainterRig rig(width, height);
    auto& [target, sprites, texts, painter] = rig;
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    const engine::Sprite in_view =
        target.write_svg("a.svg", 10, 10, R"(<rect width="10" height="10" fill="#ff0000"/>)");
    const engine::Sprite near_view =
        target.write_svg("b.svg", 10, 10, R"(<rect width="10" height="10" fill="#00ff00"/>)");
    const engine::Sprite far_away =
        target.write_svg("c.svg", 10, 10, R"(<rect width="10" height="10" fill="#0000ff"/>)");

    DrawList frame;
    frame.screen_size = {width, height};
    engine::CameraView camera;
    camera.orthographic_size = half_height;
    camera.viewport = {0, 0, 1, 1};
    frame.camera = camera;
    frame.world = {box_at(in_view, 0), box_at(near_view, 5), box_at(far_away, 20)};
    painter.paint(frame, width, height);
    EXPECT_EQ(sprites.rasterisation_count(), 2);  // the view ends at 3.2, half a view on at 6.4
    EXPECT_GT(target.pixel(32, 24).r, 200);

    frame.world[2] = box_at(far_away, 1.5f);  // now in the view, right of the middle
    painter.paint(frame, width, height);
    EXPECT_EQ(sprites.rasterisation_count(), 3);
    EXPECT_GT(target.pixel(47, 24).b, 200);
}

}  // namespace
