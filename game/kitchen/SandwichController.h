#pragma once
// The sandwich: seven ingredient drops, then the top bread lands by its own animation
// ("BFI"), whose closing event (CallAController) ends the eighth step; the camera's
// completion animation starts at once after that.
#include <vector>

#include "game/kitchen/DishController.h"

class SandwichController : public DishController {
    ENGINE_CLASS(SandwichController)

  public:
    static int _state;
    static bool _readyForNextOne;
    std::vector<engine::Ref<IsTouchAble>> sandwichGroup;
    engine::Ref<engine::Animator> TopBread;
    // Seconds the top bread may take before the sandwich is finished without its event.
    float topBreadPatience = 5;

    void SetSandwichActive() { make_groups_movable(); }

    int& state() const override { return _state; }
    bool& ready() const override { return _readyForNextOne; }

  protected:
    const std::vector<engine::Ref<IsTouchAble>>& groups() const override { return sandwichGroup; }
    const char* groups_field() const override { return "sandwichGroup"; }
    int step_count() const override { return 7; }
    std::string_view hint_tab() const override { return "HintTabSandwich"; }
    void after_last_step(int s) override;

  private:
    void play_top_bread();
    // Finishes the sandwich if the top bread's closing event never comes.
    engine::Routine wait_for_top_bread();
};
