// Ingredient pieces by touch: the drag, the drop on the dish, the glide home, the group's
// wind-down and its wiggle hint.
#include <gtest/gtest.h>

#include "tests/game/kitchen/kitchen_fixture.h"

namespace {

using namespace kitchen_test;

// Starts a test with a dish already chosen. Mode 2 brings up the hot dog groups, which is why the
// tests built on this look up their pieces under hotdog. The last test uses a bare Kitchen
// instead, because it needs a group that starts with no choice made.
struct Started {
    Kitchen k;
    explicit Started(int mode = 2) {
        k.chooser->TurnOnTheObject(mode);
        k.h.step(2);  // groups start, then the first step is dispatched
    }
};

// Each touch call is followed by a step, so the press, the moves and the release reach the drag in
// separate frames. The drop shows in several places at once: the piece is destroyed, _state goes
// from 0 to 1, and the group stops being movable.
TEST(Drag, APieceDroppedOnTheDishIsPutThereAndTheDishMovesOn) {
    Started s;
    Kitchen& k = s.k;
    engine::Object* piece = k.piece(hotdog, 0, 1);
    IsTouchAble* group = k.group_at(hotdog, 0);
    // The drop destroys the piece, so the check afterwards goes through this Ref, which then reads
    // as empty. The raw piece pointer must not be used past the release.
    engine::Ref<engine::Object> held = piece;
    const engine::Vec2 from = piece->position().xy();
    k.h.touch_begin(from);
    k.h.step();
    k.h.touch_move({300, 250});
    k.h.step();
    EXPECT_EQ(piece->position().xy(), engine::Vec2(300, 250)) << "follows the finger";
    EXPECT_EQ(piece->get_component<engine::SpriteRenderer>()->sorting_layer(), "UI - User");
    k.h.touch_move({560, 330});  // the dish's edge: near counts
    k.h.step();
    k.h.touch_end({560, 330});
    k.h.step();
    EXPECT_FALSE(held) << "the dropped piece is gone";
    EXPECT_TRUE(group->an->is_in_state("2")) << "the group's animator shows the hot dog's state";
    EXPECT_EQ(k.h.times_played(piece_clip), 1);
    EXPECT_EQ(k.h.times_played(name_clip), 1);
    EXPECT_EQ(HotdogController::_state, 1);
    EXPECT_FALSE(group->movable);
    EXPECT_EQ(k.group_at(hotdog, 0)->object().find_child("GameObject"), nullptr);
    k.h.step();
    EXPECT_TRUE(k.group_at(hotdog, 1)->playSeq) << "the next group's turn";
}

TEST(Drag, LeftoverPiecesSayNotThisOneBeforeAndAfterTheirGroupIsRemoved) {
    Started s;
    Kitchen& k = s.k;
    // A Ref again, since the group's component goes away during the 0.4 s wait below and a plain
    // pointer would dangle.
    engine::Ref<IsTouchAble> group = k.group_at(hotdog, 0);
    k.drag_to_dish(*k.piece(hotdog, 0, 0));
    engine::Object* leftover = k.piece(hotdog, 0, 2);
    const engine::Vec2 at = leftover->position().xy();
    // This first answer comes before the group is removed. The drag after the wait raises the same
    // count from 1 to 2.
    k.h.tap_screen(at);
    k.h.step();
    EXPECT_EQ(k.h.times_played(not_this_one), 1);
    k.h.run_seconds(0.4f);
    EXPECT_FALSE(group) << "the group's behaviour is removed";
    EXPECT_EQ(leftover->get_component<engine::Animator>(), nullptr);
    k.drag(at, {500, 300});
    EXPECT_EQ(k.h.times_played(not_this_one), 2) << "a leftover still only answers";
    EXPECT_EQ(leftover->position().xy(), at) << "and does not move";
    EXPECT_EQ(HotdogController::_state, 1);
}

TEST(Drag, APieceOfALaterStepLetGoOnTheDishGlidesHomeWhileTheGroupInTurnWigglesAndSpeaks) {
    Started s;
    Kitchen& k = s.k;
    IsTouchAble* later_group = k.group_at(hotdog, 1);
    // The test gives the later group its own voice, with the same clip that leftovers answer with,
    // so that the drop out of turn can be counted.
    later_group->notYetSource = k.root("voice").add_component<engine::AudioSource>();
    later_group->NotYet = k.w().assets().clip(not_this_one);
    engine::Object* later = k.piece(hotdog, 1, 0);
    const engine::Vec3 home = later->position();
    k.h.touch_begin(home.xy());
    k.h.step();
    k.h.touch_move({500, 300});
    k.h.step();
    EXPECT_EQ(later->position().xy(), engine::Vec2(500, 300)) << "a child can pick it up";
    k.h.touch_end({500, 300});
    k.h.step();
    EXPECT_EQ(HotdogController::_state, 0) << "but it does not go on out of turn";
    EXPECT_EQ(k.h.times_played(not_this_one), 1) << "the voice says so";
    EXPECT_TRUE(k.group_at(hotdog, 0)->object().get_component<engine::Animator>()->is_in_state("x"))
        << "the group whose turn it is wiggles";
    k.h.run_seconds(0.4f);
    EXPECT_EQ(later->position(), home);
}

TEST(Drag, APieceLetGoOffTheDishGlidesHomeAndCountsNothing) {
    Started s;
    Kitchen& k = s.k;
    engine::Object* piece = k.piece(hotdog, 0, 0);
    const engine::Vec3 home = piece->position();
    k.drag(home.xy(), {900, 700});
    EXPECT_EQ(HotdogController::_state, 0);
    EXPECT_NE(piece->position(), home) << "on its way";
    k.h.run_seconds(0.4f);
    EXPECT_EQ(piece->position(), home);
    EXPECT_EQ(piece->get_component<engine::SpriteRenderer>()->sorting_layer(), "Goods");
    k.drag_to_dish(*piece);
    EXPECT_EQ(HotdogController::_state, 1) << "it can be dragged again";
}

TEST(Drag, ASecondFingerNeitherMovesNorDropsNorStartsAnotherDrag) {
    Started s;
    Kitchen& k = s.k;
    engine::Object* first = k.piece(hotdog, 0, 0);
    engine::Object* second = k.piece(hotdog, 0, 2);
    const engine::Vec3 second_home = second->position();
    k.h.touch_begin(first->position().xy(), 1);
    k.h.step();
    k.h.touch_move({300, 600}, 1);
    k.h.touch_begin(second_home.xy(), 2);
    k.h.step();
    // The second finger is let go over the dish on purpose: if its release were credited to the
    // first finger's drag, _state would already be 1 below.
    k.h.touch_move({520, 310}, 2);
    k.h.step();
    k.h.touch_end({520, 310}, 2);
    k.h.step();
    EXPECT_EQ(first->position().xy(), engine::Vec2(300, 600)) << "stays with its own finger";
    EXPECT_EQ(second->position(), second_home);
    EXPECT_EQ(HotdogController::_state, 0) << "the other finger's release drops nothing";
    // Finger 1 still holds its piece, so its own release counts and takes _state from 0 to 1.
    k.h.touch_move({500, 300}, 1);
    k.h.step();
    k.h.touch_end({500, 300}, 1);
    k.h.step();
    EXPECT_EQ(HotdogController::_state, 1);
}

TEST(Wiggle, FirstFiveSecondsAfterTheStepThenEveryNineAndNeverOnceFinished) {
    Started s;
    Kitchen& k = s.k;
    engine::Animator* wiggle = k.group_at(hotdog, 0)->object().get_component<engine::Animator>();
    engine::Animator* waiting = k.group_at(hotdog, 1)->object().get_component<engine::Animator>();
    // Takes a moment on the world's clock, not a duration. It runs only the time still missing, so
    // going from 4.9 to 5.1 runs about 0.2 s and rounding in the steps does not add up. The
    // moments must be asked for in rising order.
    auto wiggles_at = [&](float t) {
        k.h.run_seconds(t - static_cast<float>(k.w().clock().time()));
        return wiggle->is_in_state("x");
    };
    const float begun = static_cast<float>(k.w().clock().time());
    // The first wiggle falls at 5 s and the next at 5 + 9 = 14 s. Each is bracketed by 0.1 s on
    // either side, and the check at 13.9 also shows that the first wiggle has ended by then.
    EXPECT_FALSE(wiggles_at(begun + 4.9f));
    EXPECT_TRUE(wiggles_at(begun + 5.1f));
    EXPECT_FALSE(wiggles_at(begun + 13.9f));
    EXPECT_TRUE(wiggles_at(begun + 14.1f));
    EXPECT_FALSE(waiting->is_in_state("x")) << "a group whose step has not come is still";
    // Moves on until the rotation is off zero. Without that, the zero rotation after the drop
    // would prove nothing.
    k.h.run_seconds(0.1f);
    ASSERT_NE(wiggle->object().transform.rotation, 0) << "caught mid-wiggle";
    k.drag_to_dish(*k.piece(hotdog, 0, 0));
    EXPECT_FALSE(wiggle->enabled()) << "winds down at the first drop";
    EXPECT_EQ(wiggle->object().transform.rotation, 0) << "and stands straight again";
    EXPECT_EQ(wiggle->object().transform.scale, engine::Vec3(1, 1, 1));
    k.h.run_seconds(0.4f);
    EXPECT_EQ(k.group_at(hotdog, 0), nullptr);
    EXPECT_EQ(k.h.times_played(not_this_one), 0);
}

TEST(Wiggle, AGroupThatStartsBeforeItsDishIsChosenWindsItselfDown) {
    Kitchen k;
    k.bases[1]->set_active(true);  // shown without the choice: nothing is movable
    k.h.step();
    // The group may already be gone after one step, so both outcomes pass: removed, or still there
    // with flag raised. The null test has to stand first because the second half dereferences the
    // group.
    EXPECT_TRUE(k.group_at(hotdog, 0) == nullptr || k.group_at(hotdog, 0)->flag);
    k.h.run_seconds(0.4f);
    EXPECT_EQ(k.group_at(hotdog, 0), nullptr);
}

}  // namespace
