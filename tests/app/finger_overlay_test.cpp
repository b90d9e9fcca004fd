// The finger drawn over an on-screen self-played trip sits between the world and the window:
// whatever it does not draw itself goes on to the window, a scene's picture warm-up too, so
// that a trip played by itself loads its scenes as one played by hand does.
#include <gtest/gtest.h>

#include "app/autoplay/finger_overlay.h"
#include "engine/backend/headless/headless_backend.h"

namespace {

TEST(FingerOverlay, HandsTheScenesPictureWarmUpOnToTheWindow) {
    engine::HeadlessBackend window;
    window.set_sprite_warm_up(true, 0, 1);
    FingerOverlay overlay(window);
    EXPECT_TRUE(overlay.wants_sprite_warm_up());
    engine::Sprite picture;
    picture.path = "art/picture.svg";
    overlay.warm_up_sprite({&picture, {40, 30}});
    ASSERT_EQ(window.warmed().size(), 1u);
    EXPECT_EQ(window.warmed()[0].sprite.sprite, &picture);
    EXPECT_TRUE(overlay.sprites_warming());  // the window's one "not yet"
    EXPECT_FALSE(overlay.sprites_warming());

    window.set_sprite_warm_up(false);
    EXPECT_FALSE(overlay.wants_sprite_warm_up());
}

}  // namespace
