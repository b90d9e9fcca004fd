#pragma once
// The hot dog: a sausage in a bun and its sauce. Finished after 2 drops: the
// camera's completion animation starts a second later.
#include <vector>

#include "game/kitchen/DishController.h"

class HotdogController : public DishController {
    ENGINE_CLASS(HotdogController)

  public:
    static int _state;
    static bool _readyForNextOne;
    std::vector<engine::Ref<IsTouchAble>> hotdogGroup;

    void SetHotdogActive() { make_groups_movable(); }

    int& state() const override { return _state; }
    bool& ready() const override { return _readyForNextOne; }

  protected:
    const std::vector<engine::Ref<IsTouchAble>>& groups() const override { return hotdogGroup; }
    const char* groups_field() const override { return "hotdogGroup"; }
    int step_count() const override { return 2; }
    std::string_view hint_tab() const override { return "HintTabHotDog"; }
    void after_last_step(int s) override {
        if (s == 2) finish(true);
    }
};
