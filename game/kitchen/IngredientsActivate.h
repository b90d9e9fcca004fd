#pragma once
// The kitchen's dish choice: shows the chosen dish's base and ingredient boxes and wakes its
// dish controller; dropped ingredient pieces advance the chosen dish through it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class SandwichController;
class HotdogController;
class PizzaController;

class IngredientsActivate : public engine::Component {
    ENGINE_CLASS(IngredientsActivate)

  public:
    // 0 until a dish is chosen; then 1 sandwich, 2 hot dog, 3 pizza.
    int _mode = 0;
    static bool OnceEntered;

    engine::Ref<engine::Object> sandwichBase;
    engine::Ref<engine::Object> hotdogBase;
    engine::Ref<engine::Object> pizzaBase;
    engine::Ref<SandwichController> sandwichController;
    engine::Ref<PizzaController> pizzaController;
    engine::Ref<HotdogController> hotdogController;
    engine::Ref<engine::Object> box1, box2, box3, box4, box5;
    // Boxes with variants: the dish picks one entry of each.
    std::vector<engine::Ref<engine::Object>> box6, box7, box8;

    void start() override;

    void TurnOnTheObject(int mode);
    void ActivateObj(int x, int y, int z);
    int retMode() { return _mode; }
    void CallNextOne();
};
