#pragma once
// The pizza: the base's toppings, one group per step. Finished after 6 drops: the
// camera's completion animation starts a second later.
#include <vector>

#include "game/kitchen/DishController.h"

class PizzaController : public DishController {
    ENGINE_CLASS(PizzaController)

  public:
    static int _state;
    static bool _readyForNextOne;
    std::vector<engine::Ref<IsTouchAble>> pizzaGroups;

    void SetPizzaActive() { make_groups_movable(); }

    int& state() const override { return _state; }
    bool& ready() const override { return _readyForNextOne; }

  protected:
    const std::vector<engine::Ref<IsTouchAble>>& groups() const override { return pizzaGroups; }
    const char* groups_field() const override { return "pizzaGroups"; }
    int step_count() const override { return 6; }
    std::string_view hint_tab() const override { return "HintTabPizza"; }
    void after_last_step(int s) override {
        if (s == 6) finish(true);
    }
};
