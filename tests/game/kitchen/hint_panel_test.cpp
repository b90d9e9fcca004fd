// The hint button and its panel: in at the start, out by itself, toggled by presses, and the
// button's shake while the screen is left alone.
#include <gtest/gtest.h>

#include "tests/game/kitchen/kitchen_fixture.h"

namespace {

using namespace kitchen_test;

TEST(HintPanel, InAtTheStartOutAfterItsTimeAndToggledByPresses) {
    Kitchen k;
    engine::Animator* panel = k.hint_button->theThingToAnimate.get();
    EXPECT_TRUE(panel->get_bool("In"));
    k.h.run_seconds(4.9f);
    EXPECT_TRUE(panel->get_bool("In"));
    k.h.run_seconds(0.2f);
    EXPECT_FALSE(panel->get_bool("In"));
    k.hint_button->TurnItOffAfterASec();
    EXPECT_TRUE(panel->get_bool("In")) << "a press brings it in";
    k.h.run_seconds(2);
    k.hint_button->TurnItOffAfterASec();
    EXPECT_FALSE(panel->get_bool("In")) << "a press while in takes it out at once";
    k.hint_button->TurnItOffAfterASec();
    k.h.run_seconds(4.9f);
    EXPECT_TRUE(panel->get_bool("In")) << "its own time again, counted from the press";
    k.h.run_seconds(0.2f);
    EXPECT_FALSE(panel->get_bool("In"));
}

TEST(HintPanel, TheButtonShakesAfterThreeIdleSecondsAndATouchHoldsItStill) {
    Kitchen k;
    engine::Animator* button = k.hint_button->object().get_component<engine::Animator>();
    k.h.run_seconds(5.05f);  // the panel goes out: the shake wait begins
    k.h.run_seconds(2.9f);
    EXPECT_FALSE(button->is_in_state("Bt"));
    k.h.run_seconds(0.2f);
    EXPECT_TRUE(button->is_in_state("Bt")) << "three seconds untouched";
    k.h.run_seconds(2.5f);  // a new wait runs; a finger comes down before it ends
    k.h.touch_begin({5, 5});
    k.h.step();
    EXPECT_TRUE(button->is_in_state("idle"));
    bool shook = false;
    for (int i = 0; i < 60; ++i) {
        k.h.step();
        shook |= button->is_in_state("Bt");
        if (shook) break;
    }
    EXPECT_TRUE(shook) << "the wait already running still ends in one shake";
    k.h.step();
    EXPECT_TRUE(button->is_in_state("idle")) << "the held finger puts it back at once";
}

TEST(HintPanel, ACompletedDishTakesThePanelOutForGood) {
    Kitchen k;
    engine::Animator* panel = k.hint_button->theThingToAnimate.get();
    engine::Animator* button = k.hint_button->object().get_component<engine::Animator>();
    k.hint_button->LevelCompleted();
    EXPECT_FALSE(panel->get_bool("In"));
    EXPECT_FALSE(button->enabled());
    k.hint_button->TurnItOffAfterASec();
    k.h.run_seconds(6);
    EXPECT_FALSE(panel->get_bool("In"));
    k.hint_button->WhichToAnimate(2);
    EXPECT_TRUE(k.h.logged("\"2\"")) << "a parameter the panel lacks is reported";
}

}  // namespace
