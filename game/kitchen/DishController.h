#pragma once
// What the three dish controllers share: one ingredient group woken per step, in the order
// of the dish's group array; each drop ends a step and dims the next picture of the dish's
// hint tab; past the last group the dish is finished. Each dish class keeps its own
// class-wide step counter and ready flag.
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "game/kitchen/DectAterTimer.h"
#include "game/kitchen/IsTouchAble.h"

class DishController : public engine::Component {
  public:
    engine::Ref<engine::Animator> CameraAn;
    engine::Ref<::DectAterTimer> DectAterTimer;

    void start() override;
    void update() override;

    void IncreamentState();
    void CallNext(int state);

    // This dish's class-wide step counter and ready flag.
    virtual int& state() const = 0;
    virtual bool& ready() const = 0;

  protected:
    virtual const std::vector<engine::Ref<IsTouchAble>>& groups() const = 0;
    virtual const char* groups_field() const = 0;
    virtual int step_count() const = 0;
    virtual std::string_view hint_tab() const = 0;
    // The dispatch for a counter past the last group (the ready flag is still set).
    virtual void after_last_step(int state) = 0;

    // Every group of the dish is in play from the choice on; the steps decide which wiggles.
    void make_groups_movable();
    // Shuts the hint panel down and starts the camera's completion animation.
    void finish(bool after_a_second);
    engine::Routine ForASec();
    void log_line(std::string_view text) const;

  private:
    void dim_next_hint_picture() const;
};
