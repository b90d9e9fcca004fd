// The real intro and title scenes: the intro's timer and splash, the title's play button,
// welcome voice and trip reset.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/loading/ChangeSceneAutomaticallyTimer.h"
#include "game/loading/LoadingScriptController.h"
#include "game/loading/Menu.h"
#include "game/trip/scr_clearPreaf.h"
#include "tests/support/harness.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::Harness;

// Loads a scene from the game's own build list without running a frame, so a test can look at it
// before anything has started. Check loaded before using the scene.
struct RealScenes {
    Harness h{7};
    explicit RealScenes(const char* scene) {
        h->scenes().load_build_list();
        // The default value of loaded is applied before this body runs, so it does not overwrite
        // the result.
        loaded = h->scenes().load_now(scene);
    }
    std::string scene() { return h->scenes().active_scene_name(); }
    bool loaded = false;
};

// Looks the logo up afresh on each call and gives null when it is not there, so no pointer is
// carried from one scene to the next.
engine::Animator* splash(Harness& h) {
    engine::Object* logo = h->find("intro_logo");
    return logo ? logo->get_component<engine::Animator>() : nullptr;
}

TEST(IntroScene, PlaysTheSplashAndMovesToTheTitleAfterFourSeconds) {
    RealScenes r("0_IntroScene");
    ASSERT_TRUE(r.loaded);
    auto* timer = r.h->find("intro_timer")->get_component<ChangeSceneAutomaticallyTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->sceneName, "0_PlayGameScene");
    EXPECT_EQ(timer->ImageAnimator.get(), r.h->find("intro_logo"));
    ASSERT_NE(splash(r.h), nullptr);
    EXPECT_FALSE(splash(r.h)->enabled()) << "the timer starts the splash";
    r.h.step();
    EXPECT_TRUE(splash(r.h)->enabled());
    EXPECT_EQ(r.h.times_played("audio/intro/jingle.ogg"), 1);
    // One frame plus 3.98 s comes to about 3.997 s, just short of the four-second mark.
    r.h.run_seconds(3.98f);
    EXPECT_EQ(r.scene(), "0_IntroScene");
    // Four seconds and one frame, then the background load's own frames.
    r.h.step(4);
    EXPECT_EQ(r.scene(), "0_PlayGameScene");
}

TEST(IntroScene, WaitsAnotherFourSecondsWhileTheSplashIsSwitchedOff) {
    RealScenes r("0_IntroScene");
    ASSERT_TRUE(r.loaded);
    r.h.run_seconds(2);
    splash(r.h)->set_enabled(false);
    // The check at 4 s falls inside this stretch, which ends at 5 s, and finds the splash
    // disabled.
    r.h.run_seconds(3);
    ASSERT_EQ(r.scene(), "0_IntroScene");
    // Enabling the splash does not bring the switch forward: the timer looks again only when its
    // second wait ends.
    splash(r.h)->set_enabled(true);
    r.h.run_seconds(2.9f);  // 7.9 s: the second check comes at 8 s
    EXPECT_EQ(r.scene(), "0_IntroScene");
    // Ends at 8.1 s, which leaves about six frames after the check for the background load.
    r.h.run_seconds(0.2f);
    EXPECT_EQ(r.scene(), "0_PlayGameScene");
}

TEST(TitleScene, ResetsTheTripKeepingAWaitingGiftWelcomesAndPlaySwapsToTheLoadingPanel) {
    Harness h(3);
    h->scenes().load_build_list();
    // Stored before the scene loads, so its first frame finds an old trip to clear: the cart name
    // has to go, while the gift has to stay.
    h->settings().set_string("cart_name", "Player_Trolly");
    h->settings().set_string("gift", "Toys Sprite_12");
    h->settings().set_int("exp", 1);
    ASSERT_TRUE(h->scenes().load_now("0_PlayGameScene"));
    EXPECT_NE(h->find("trip_reset")->get_component<scr_clearPreaf>(), nullptr);
    h.step();
    EXPECT_FALSE(h->settings().has_key("cart_name"));
    EXPECT_EQ(h->settings().get_string("gift"), "Toys Sprite_12") << "no won toy is lost";
    // Only the key's presence is checked, not that it still holds 1.
    EXPECT_TRUE(h->settings().has_key("exp"));
    EXPECT_EQ(h.times_played("audio/title/welcome.ogg"), 1);

    Menu* menu = h->find("Menu")->get_component<Menu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->SceneToGoINT, 2);
    // "menu" is the panel that gets hidden, while "Menu" above is the object carrying the
    // component; the names differ only in case.
    engine::Object* panel = h->find("menu");
    // Needs find_any because the loading panel starts inactive.
    engine::Object* loading = h->find_any("loadingBar");
    ASSERT_TRUE(panel && loading);
    EXPECT_FALSE(loading->active_self());

    // A child's tap in the middle of the play button.
    testing_support::StoreDriver(h).tap("btn_play");
    EXPECT_EQ(h.times_played("audio/title/play.ogg"), 1);
    EXPECT_FALSE(panel->active_self());
    EXPECT_TRUE(loading->active_self());
    EXPECT_EQ(h.times_played("audio/loader/loading.ogg"), 1);
}

TEST(LoaderTemplate, IsAHiddenDoorLoaderWithAFullScreenBackdropAndAnEmptyBar) {
    Harness h;
    const engine::ObjectTemplate* t = h->assets().object_template("templates/loader_screen.json");
    ASSERT_NE(t, nullptr);
    engine::Object* screen = h->instantiate(*t);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->active_self());
    auto* loader = screen->get_component<LoadingScriptController>();
    ASSERT_NE(loader, nullptr);
    // A nonzero flag makes the loader wait for a door's call. With 0 it would load chl as soon as
    // it was shown.
    EXPECT_NE(loader->flag, 0);
    EXPECT_EQ(loader->chl, 2);
    engine::Object* fill = screen->find_path("bar_back/bar_fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(loader->slide.get(), fill->get_component<engine::Image>());
    EXPECT_EQ(loader->slide->fill_method, engine::FillMethod::horizontal);
    // An empty bar at the start matters because the loader never moves it back: a template saved
    // half full would hide the early progress.
    EXPECT_FLOAT_EQ(loader->slide->fill_amount, 0.0f);
    auto* backdrop = screen->find_child("LoaderBg")->get_component<engine::UiRect>();
    ASSERT_NE(backdrop, nullptr);
    // Anchors at (0, 0) and (1, 1) tie the backdrop to opposite corners of its parent, so it
    // stretches with the screen size.
    EXPECT_EQ(backdrop->anchor_min, (engine::Vec2{0, 0}));
    EXPECT_EQ(backdrop->anchor_max, (engine::Vec2{1, 1}));
}

}  // namespace
