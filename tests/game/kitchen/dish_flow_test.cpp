// The dish choice and the three dishes' steps, driven the way dropped pieces drive them.
#include <gtest/gtest.h>

#include <set>

#include "game/kitchen/CallAController.h"
#include "tests/game/kitchen/kitchen_fixture.h"

namespace {

using namespace kitchen_test;

// Ends the current step as a dropped piece does, then lets the next step be dispatched.
void drop_one(Kitchen& k) {
    k.chooser->CallNextOne();
    k.h.step();
}

// The parameter points to a Dish record, whose mode, steps, completion and extra_step supply the
// expected values, so one test body serves three dishes.
class DishFlow : public ::testing::TestWithParam<const Dish*> {};

TEST_P(DishFlow, StepsWakeTheGroupsInOrderDimTheTabAndStartTheCompletion) {
    const Dish& d = *GetParam();
    Kitchen k;
    k.chooser->TurnOnTheObject(d.mode);
    k.h.step();
    // Modes count from 1 and bases from 0: mode 2 shows bases[1], and the other two bases must
    // stay hidden.
    EXPECT_TRUE(k.bases[static_cast<std::size_t>(d.mode - 1)]->active_self());
    for (int other = 1; other <= 3; ++other) {
        EXPECT_EQ(k.bases[static_cast<std::size_t>(other - 1)]->active_self(), other == d.mode)
            << other;
    }
    // Choosing a dish makes its groups movable all at once. What marks a group's turn is playSeq,
    // checked step by step below.
    for (int g = 0; g < d.steps; ++g) EXPECT_TRUE(k.group_at(d, g)->movable) << g;

    for (int g = 0; g < d.steps; ++g) {
        EXPECT_TRUE(k.group_at(d, g)->playSeq) << "group " << g << " woken at its step";
        if (g + 1 < d.steps) {
            EXPECT_FALSE(k.group_at(d, g + 1)->playSeq) << "not before";
        }
        // Read before the drop of this round: nothing is dimmed at step 0, and each drop then adds
        // one picture.
        EXPECT_EQ(k.dimmed(d), g);
        drop_one(k);
    }
    EXPECT_EQ(k.controller(d).state(), d.steps);
    // The sandwich has one step more than it has groups: its last drop starts the top bread, and
    // the bread's event counts the final step. The other dishes finish on a timer.
    if (d.extra_step) {
        EXPECT_TRUE(k.top_bread->is_in_state("BFI"));
        EXPECT_FALSE(k.camera->is_in_state("1")) << "waits for the top bread's event";
        engine::Object& bread = k.top_bread->object();
        // Calling the handler by hand plays the part of the event at the end of the bread's
        // animation. The handler works through sW, so that must be set first.
        auto* event = bread.add_component<CallAController>();
        event->sW = k.sandwich_ctrl;
        event->GetNextState_FrSand();
        k.h.step();
        EXPECT_TRUE(k.camera->is_in_state("1")) << "the sandwich finishes at once";
    } else {
        // The camera is still waiting 0.9 seconds after the last drop and has started by 1.1.
        k.h.run_seconds(0.9f);
        EXPECT_FALSE(k.camera->is_in_state("1"));
        k.h.run_seconds(0.2f);
        EXPECT_TRUE(k.camera->is_in_state("1")) << "one second after the last drop";
    }
    // Completion counts the sandwich's extra step as well, so its state ends one above the number
    // of drops.
    EXPECT_EQ(k.controller(d).state(), d.completion);
    EXPECT_EQ(k.dimmed(d), d.completion) << "one picture per counted step";
    EXPECT_FALSE(k.controller(d).ready());
}

// The mode number becomes the test's suffix. GoogleTest needs these suffixes to be unique and free
// of punctuation, so two dishes may not share a mode.
INSTANTIATE_TEST_SUITE_P(Dishes, DishFlow, ::testing::Values(&sandwich, &hotdog, &pizza),
                         [](const auto& info) { return std::to_string(info.param->mode); });

TEST(DishChoice, OnlyTheFirstChoiceCountsAndAModeWithoutADishLeavesTheChoiceOpen) {
    Kitchen k;
    // Values just outside 1 to 3 on both sides, and a negative one. None may set OnceEntered, or
    // the valid choice of 3 further down would be ignored.
    for (int bad : {0, 4, -1}) {
        k.chooser->TurnOnTheObject(bad);
        EXPECT_FALSE(IngredientsActivate::OnceEntered) << bad;
        EXPECT_EQ(k.chooser->retMode(), 0);
    }
    EXPECT_TRUE(k.h.logged("kitchen: IngredientsActivate: no dish for mode 4"));
    k.chooser->TurnOnTheObject(3);
    k.chooser->TurnOnTheObject(1);
    k.h.step();
    EXPECT_EQ(k.chooser->retMode(), 3);
    EXPECT_TRUE(k.bases[2]->active_self());
    EXPECT_FALSE(k.bases[0]->active_self()) << "the second choice is ignored";
    // The ignored choice was the sandwich, so its shared state must not have moved.
    EXPECT_EQ(SandwichController::_state, 0);
    EXPECT_FALSE(SandwichController::_readyForNextOne);
}

TEST(DishChoice, EachDishShowsItsBoxVariantsAndTheHotDogDrawsItsOwn) {
    struct Case {
        const Dish* dish;
        int box6, box7, box8;  // -1: drawn at random
    };
    // Collect the variants the hot dog draws across its seeds, to be judged after the loop.
    std::set<int> drawn6, drawn8;
    for (const Case& c :
         {Case{&sandwich, 0, 1, 0}, Case{&pizza, 1, 2, 1}, Case{&hotdog, -1, 0, -1}})
        for (std::uint32_t seed = 1; seed <= (c.box6 < 0 ? 12u : 1u); ++seed) {
            // A new Kitchen for each seed gives a new draw that can be repeated. The hot dog runs
            // with seeds 1 to 12; the fixed dishes need one.
            Kitchen k(seed);
            k.chooser->TurnOnTheObject(c.dish->mode);
            for (engine::Object* b : k.plain_boxes) EXPECT_TRUE(b->active_self());
            // Gives the index of the one active variant, or -2 when none or several are active.
            // With 0 and 2 both shown, count is 2 and the answer is -2, which matches no expected
            // index.
            auto shown = [](const std::vector<engine::Ref<engine::Object>>& v) {
                int at = -1, count = 0;
                for (std::size_t i = 0; i < v.size(); ++i)
                    if (v[i]->active_self()) at = static_cast<int>(i), ++count;
                return count == 1 ? at : -2;
            };
            const int s6 = shown(k.chooser->box6), s7 = shown(k.chooser->box7),
                      s8 = shown(k.chooser->box8);
            EXPECT_EQ(s7, c.box7) << c.dish->mode;
            if (c.box6 >= 0) {
                EXPECT_EQ(s6, c.box6) << c.dish->mode;
                EXPECT_EQ(s8, c.box8) << c.dish->mode;
            } else {
                EXPECT_TRUE(s6 == 0 || s6 == 1) << s6;
                EXPECT_TRUE(s8 == 0 || s8 == 1) << s8;
                drawn6.insert(s6);
                drawn8.insert(s8);
            }
        }
    // The draws can be 0 or 1, so a size of 2 means both came up.
    EXPECT_EQ(drawn6.size(), 2u) << "both bun variants over a dozen visits";
    EXPECT_EQ(drawn8.size(), 2u) << "both sauce variants over a dozen visits";
}

TEST(HintTab, DimsOnePicturePerStepSkippingTheTabItselfAndDimmedOnesAndKeepsTheColour) {
    Kitchen k;
    engine::Object* tab = k.w().find("HintTabHotDog");
    auto pictures = tab->get_components_in_children<engine::Image>();
    // Guards the indexing below; index 0 is the tab's own image, which must never be dimmed.
    ASSERT_EQ(pictures.size(), 3u);  // the tab's own image and two steps
    // An alpha of 0.25 marks a picture as dimmed, so the next step has to pass over this one and
    // take pictures[2].
    pictures[1]->color.a = 0.25f;    // already dimmed by hand
    k.hotdog_ctrl->IncreamentState();
    EXPECT_EQ(pictures[0]->color.a, 1.0f) << "the tab's own image stays";
    EXPECT_EQ(pictures[2]->color.a, 0.25f);
    // Dimming changes the alpha alone; red and blue keep the values the picture had.
    EXPECT_EQ(pictures[2]->color.r, 0.2f);
    EXPECT_EQ(pictures[2]->color.b, 0.6f);
    k.hotdog_ctrl->IncreamentState();  // nothing left to dim: nothing changes
    EXPECT_EQ(pictures[0]->color.a, 1.0f);
    // The step is counted even though no picture was left for it.
    EXPECT_EQ(HotdogController::_state, 2);

    tab->set_active(false);  // a missing tab: the step still counts
    k.pizza_ctrl->IncreamentState();
    k.hotdog_ctrl->IncreamentState();
    EXPECT_EQ(HotdogController::_state, 3);
}

TEST(DishFaults, TooFewGroupsAreLoggedAndSkippedSoTheDishStillFinishes) {
    // The first argument is the random seed; the second leaves each dish a single group, fewer
    // than the hot dog's two steps.
    Kitchen k(1, 1);
    k.chooser->TurnOnTheObject(2);
    k.h.step();
    drop_one(k);  // the only group there is
    k.h.step();
    EXPECT_TRUE(k.h.logged("kitchen: HotdogController: hotdogGroup has no group 1"));
    // The drop counted one step and the absent group 1 was counted as the second, so the dish
    // reaches completion and its one-second wait can begin.
    EXPECT_EQ(HotdogController::_state, 2);
    k.h.run_seconds(1.1f);
    EXPECT_TRUE(k.camera->is_in_state("1"));
}

TEST(DishFaults, ASandwichWhoseTopBreadNeverCallsBackIsFinishedAfterItsPatience) {
    // Two ways for the event never to come: the bread is there but stays silent, or there is no
    // bread at all.
    for (bool no_bread : {false, true}) {
        Kitchen k;
        if (no_bread) k.sandwich_ctrl->TopBread.reset();
        k.chooser->TurnOnTheObject(1);
        k.h.step();
        // Seven drops use up the sandwich's groups and leave just the top bread's step open.
        for (int g = 0; g < 7; ++g) drop_one(k);
        if (!no_bread) {
            k.h.run_seconds(1);
            EXPECT_EQ(SandwichController::_state, 7) << "still waiting for the event";
        }
        // Waits on the camera's state and not for a fixed time, so the same line serves both
        // cases. The log text then tells which path finished the dish.
        EXPECT_TRUE(k.run_until([&] { return k.camera->is_in_state("1"); }, 7)) << no_bread;
        EXPECT_EQ(SandwichController::_state, 8);
        EXPECT_TRUE(k.h.logged(no_bread ? "no TopBread" : "did not finish the sandwich"));
    }
}

}  // namespace
