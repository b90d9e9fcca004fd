#pragma once
// The prize wheel: fills its empty sectors with toys drawn from the pool, turns ten times and
// a random sector over eleven seconds with a smooth start and stop, stores the toy under the
// pointer as "gift", shows it on "Toy", and then raises the toy's OK with a burst and claps.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class FortuneWheelManager : public engine::Component {
    ENGINE_CLASS(FortuneWheelManager)

  public:
    static constexpr float turn_seconds = 11;
    static constexpr float count_seconds = 0.7f;
    static constexpr float leave_wait = 10;
    static constexpr float burst_wait = 1.5f;
    static constexpr float full_turns_degrees = 3600;

    engine::Ref<engine::Object> img;
    engine::Ref<engine::Object> place;
    engine::Ref<engine::Object> btn;
    engine::Ref<engine::Object> food;
    std::vector<engine::Ref<engine::SpriteRenderer>> btns;
    std::vector<engine::Ref<engine::SpriteRenderer>> foods;
    std::array<int, 6> child_mem{};
    engine::Ref<engine::Object> toy1, toy2, toy3, toy4, toy5, toy6;
    engine::Ref<engine::Object> Sel_toy;
    engine::Ref<engine::Object> Ttoy1;
    engine::Ref<engine::Button> TurnButton;
    engine::Ref<engine::Object> Circle;
    engine::Ref<engine::Text> CoinsDeltaText;
    engine::Ref<engine::Text> CurrentCoinsText;
    int TurnCost = 300;
    int CurrentCoinsAmount = 1000;
    int PreviousCoinsAmount = 0;
    engine::Ref<engine::Object> selectImg;
    engine::Ref<engine::Object> CurentImg;

    void awake() override;
    void update() override;

    void TurnWheel();
    void RewardCoins(engine::Object* Ttoy1);
    void GiveAwardByAngle();

    bool is_turning() const { return _isStarted; }
    float final_angle() const { return _finalAngle; }
    float start_angle() const { return _startAngle; }
    // The eased share of a turn after `seconds`: 0 at the start, 1 at the end.
    static float eased(float seconds);

  private:
    void fill_sectors();
    void show_coins(int amount);
    engine::Routine UpdateCoinsAmount();
    engine::Routine enum_waitAndLeave();
    engine::Routine Gift_waitAndLeave();

    bool _isStarted = false;
    std::array<float, 6> _sectorsAngles{};
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
    // The toy of the current turn has been given: the OK may show.
    bool awarded_ = false;
};
