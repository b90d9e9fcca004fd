/*
 * Runs a prize wheel from the turn to the gift. awake() gives empty sectors a picture, TurnWheel()
 * chooses the end angle, and update() eases the wheel there; when the time is up,
 * GiveAwardByAngle() turns the resting angle into a toy and RewardCoins() awards it. Beside this
 * runs a chain of routines, from UpdateCoinsAmount() through enum_waitAndLeave() to
 * Gift_waitAndLeave(). _isStarted refuses a second turn during a spin, and awarded_ holds the
 * chain back until the toy has been given.
 */
#include "game/rewards/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/particle_system.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/behaviour_lookup.h"
#include "game/rewards/gift_record.h"
#include "game/rewards/reward_pictures.h"

ENGINE_REGISTER(FortuneWheelManager)

void FortuneWheelManager::describe(engine::ClassBuilder<FortuneWheelManager>& c) {
    c.field("img", &FortuneWheelManager::img);
    c.field("place", &FortuneWheelManager::place);
    c.field("toy1", &FortuneWheelManager::toy1);
    c.field("toy2", &FortuneWheelManager::toy2);
    c.field("toy3", &FortuneWheelManager::toy3);
    c.field("toy4", &FortuneWheelManager::toy4);
    c.field("toy5", &FortuneWheelManager::toy5);
    c.field("toy6", &FortuneWheelManager::toy6);
    c.field("Ttoy1", &FortuneWheelManager::Ttoy1);
    c.field("TurnButton", &FortuneWheelManager::TurnButton);
    c.field("Circle", &FortuneWheelManager::Circle);
    c.field("CoinsDeltaText", &FortuneWheelManager::CoinsDeltaText);
    c.field("CurrentCoinsText", &FortuneWheelManager::CurrentCoinsText);
    c.field("TurnCost", &FortuneWheelManager::TurnCost);
    c.field("CurrentCoinsAmount", &FortuneWheelManager::CurrentCoinsAmount);
    c.field("selectImg", &FortuneWheelManager::selectImg);
    c.field("CurentImg", &FortuneWheelManager::CurentImg);
    c.operation("TurnWheel", &FortuneWheelManager::TurnWheel);
    c.operation("RewardCoins", &FortuneWheelManager::RewardCoins);
    c.operation("GiveAwardByAngle", &FortuneWheelManager::GiveAwardByAngle);
}

void FortuneWheelManager::awake() {
    engine::World& w = world();
    btn = w.find("Rewards");
    food = w.find("Rewards2");
    btns.clear();
    foods.clear();
    // A missing "Rewards" or "Rewards2" object leaves its list empty: without sectors nothing is
    // filled, and without a pool each empty sector is logged.
    if (engine::Object* sectors = btn.get())
        for (engine::SpriteRenderer* r : rewards::pictures_under(*sectors)) btns.emplace_back(r);
    if (engine::Object* pool = food.get())
        for (engine::SpriteRenderer* r : rewards::pictures_under(*pool)) foods.emplace_back(r);
    child_mem.fill(0);
    fill_sectors();
    PreviousCoinsAmount = CurrentCoinsAmount;
    show_coins(CurrentCoinsAmount);
    Sel_toy = CurentImg;
}

void FortuneWheelManager::fill_sectors() {
    const int pool = static_cast<int>(foods.size());
    std::size_t next_slot = 0;
    // child_mem has six slots and each sector takes at most one, so this limit also keeps
    // next_slot inside the array.
    const std::size_t sectors = std::min<std::size_t>(6, btns.size());
    for (std::size_t s = 0; s < sectors; ++s) {
        // A sector that already has a picture keeps it and uses up no slot.
        if (btns[s]->sprite) continue;
        if (pool == 0) {
            world().log().write("wheel: sector \"" + btns[s]->object().name() +
                                "\" is empty and the toy pool \"Rewards2\" has no pictures");
            continue;
        }
        int a = world().random().range(0, pool);
        // Stepping past used entries visits each pool entry at most once, so a pool with too
        // few toys for the empty sectors leaves the rest empty instead of looping for ever.
        int tries = 0;
        auto used = [&](int index) {
            return std::find(child_mem.begin(), child_mem.end(), index) != child_mem.end();
        };
        // Walks on from the random entry to the next unused one, wrapping at the end of the pool:
        // with 5 and 6 taken in a pool of 8, a draw of 5 gives 7.
        while (used(a) && tries < pool) {
            a = (a + 1) % pool;
            ++tries;
        }
        // The loop can also end because tries ran out, so the entry has to be tested again before
        // it is used.
        if (used(a)) {
            world().log().write("wheel: the toy pool \"Rewards2\" has too few toys; sector \"" +
                                btns[s]->object().name() + "\" stays empty");
            continue;
        }
        child_mem[next_slot++] = a;
        btns[s]->sprite = foods[static_cast<std::size_t>(a)]->sprite;
    }
}

void FortuneWheelManager::show_coins(int amount) {
    if (engine::Text* t = CurrentCoinsText.get()) t->text = std::to_string(amount);
}

// The polynomial has zero slope at both ends, which gives the soft start and stop. A quarter of
// the time covers about 10% of the way and half the time exactly 50%; the clamp covers times
// outside the turn.
float FortuneWheelManager::eased(float seconds) {
    const float p = seconds / turn_seconds;
    const float s = p * p * p * (p * (6 * p - 15) + 10);
    return std::clamp(s, 0.0f, 1.0f);
}

void FortuneWheelManager::TurnWheel() {
    // Repeats the button's own condition, because TurnWheel() is also a registered operation and
    // can be called without the button.
    if (CurrentCoinsAmount < TurnCost || _isStarted) return;
    _currentLerpRotationTime = 0;
    _sectorsAngles = {60, 120, 180, 240, 300, 360};
    const float picked = _sectorsAngles[static_cast<std::size_t>(world().random().range(0, 6))];
    _isStarted = true;
    // The target is an absolute angle, so the previous resting angle changes only the distance
    // travelled. A picked 120 gives -3720, which is ten full turns and then -120.
    _finalAngle = -(picked + full_turns_degrees);
    PreviousCoinsAmount = CurrentCoinsAmount;
    // An OK left from an earlier turn would open the collection with the old toy.
    awarded_ = false;
    if (engine::Object* toy = world().find("Toy"))
        if (auto* a = toy->get_component<engine::Animator>()) a->set_bool("Ok_Visible", false);
    if (engine::Text* delta = CoinsDeltaText.get()) delta->object().set_active(true);
    start_routine(UpdateCoinsAmount(), "UpdateCoinsAmount");
}

void FortuneWheelManager::update() {
    // Placed before the early return, so the button is also refreshed while no turn is running.
    if (engine::Button* b = TurnButton.get())
        b->interactable = !_isStarted && CurrentCoinsAmount >= TurnCost;
    if (!_isStarted) return;
    _currentLerpRotationTime += world().clock().delta_time();
    if (_currentLerpRotationTime > turn_seconds) {
        _currentLerpRotationTime = turn_seconds;
        _isStarted = false;
        // Reduces the angle to one turn, for the award and as the start of the next spin: -3720
        // becomes -120, and -3960 becomes 0. It must come before GiveAwardByAngle(), which reads
        // _startAngle.
        _startAngle = std::fmod(_finalAngle, 360.0f);
        GiveAwardByAngle();
    }
    // On the last frame the eased share is 1, so this sets _finalAngle, the same pose as the new
    // _startAngle; the next turn therefore starts without a jump.
    if (engine::Object* wheel = Circle.get())
        wheel->transform.rotation =
            _startAngle + (_finalAngle - _startAngle) * eased(_currentLerpRotationTime);
}

void FortuneWheelManager::GiveAwardByAngle() {
    const engine::Ref<engine::Object>* toy = nullptr;
    // The angles are whole numbers that a float holds exactly, so the cast loses nothing. A picked
    // 120 rests at -120 and gives toy5; a picked 360 rests at 0 and gives toy1.
    switch (static_cast<int>(_startAngle)) {
        case 0:
            toy = &toy1;
            break;
        case -300:
            toy = &toy2;
            break;
        case -240:
            toy = &toy3;
            break;
        case -180:
            toy = &toy4;
            break;
        case -120:
            toy = &toy5;
            break;
        case -60:
            toy = &toy6;
            break;
        default:
            return;
    }
    RewardCoins(toy->get());
}

// The parameter hides the field of the same name. Without a picture it returns with awarded_ still
// false, so the OK stays hidden.
void FortuneWheelManager::RewardCoins(engine::Object* Ttoy1) {
    engine::World& w = world();
    engine::SpriteRenderer* picture =
        Ttoy1 ? Ttoy1->get_component<engine::SpriteRenderer>() : nullptr;
    if (!picture || !picture->sprite) {
        w.log().write("wheel: the toy under the pointer has no picture; no gift given");
        return;
    }
    rewards::award_gift(w, picture->sprite->name);
    if (engine::Object* shown = w.find("Toy"))
        if (auto* r = shown->get_component<engine::SpriteRenderer>()) r->sprite = picture->sprite;
    // Set only after the gift is awarded and "Toy" has its picture, since the waiting routine may
    // raise the OK from then on.
    awarded_ = true;
    start_routine(UpdateCoinsAmount(), "UpdateCoinsAmount");
}

engine::Routine FortuneWheelManager::UpdateCoinsAmount() {
    float elapsed = 0;
    while (elapsed < count_seconds) {
        const float share = std::min(elapsed / count_seconds, 1.0f);
        show_coins(static_cast<int>(
            std::floor(PreviousCoinsAmount + (CurrentCoinsAmount - PreviousCoinsAmount) * share)));
        co_await engine::next_frame();
        elapsed += world().clock().delta_time();
    }
    // The last share in the loop stays below 1, so the exact amount is written here.
    // PreviousCoinsAmount changes only now because the loop counts from it.
    PreviousCoinsAmount = CurrentCoinsAmount;
    show_coins(CurrentCoinsAmount);
    start_routine(enum_waitAndLeave(), "enum_waitAndLeave");
}

engine::Routine FortuneWheelManager::enum_waitAndLeave() {
    // When started by TurnWheel(), this wait ends about 10.7 seconds into the turn (0.7 for the
    // count plus 10), before the 11-second spin is over; hence the wait for awarded_ as well.
    co_await engine::wait_seconds(leave_wait);
    // The OK is the way to the collection: it waits for the toy, so it never opens the
    // collection with no gift or the gift of an earlier turn.
    while (!awarded_) co_await engine::next_frame();
    if (engine::Object* toy = world().find("Toy"))
        if (auto* a = toy->get_component<engine::Animator>()) a->set_bool("Ok_Visible", true);
    start_routine(Gift_waitAndLeave(), "Gift_waitAndLeave");
}

engine::Routine FortuneWheelManager::Gift_waitAndLeave() {
    // Counted from the moment the OK is raised. The clap does not depend on "GiftFx" being found.
    co_await engine::wait_seconds(burst_wait);
    engine::World& w = world();
    if (engine::Object* fx = w.find("GiftFx"))
        if (auto* p = fx->get_component<engine::ParticleSystem>()) p->play();
    game::play_sound_of(w, "Clap");
}
