/*
 * Turns one dish choice into a set of visible objects and an active dish controller.
 * TurnOnTheObject() accepts the first valid mode, records it in _mode, shows the base and boxes,
 * then wakes the matching controller. From then on CallNextOne() uses the same _mode to send each
 * dropped piece's progress to that controller. The static OnceEntered guards the choice, so a
 * second call changes nothing until start() clears it.
 */
#include "game/kitchen/IngredientsActivate.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/kitchen/HotdogController.h"
#include "game/kitchen/PizzaController.h"
#include "game/kitchen/SandwichController.h"

ENGINE_REGISTER(IngredientsActivate)

bool IngredientsActivate::OnceEntered = false;

void IngredientsActivate::describe(engine::ClassBuilder<IngredientsActivate>& c) {
    c.field("_mode", &IngredientsActivate::_mode);
    c.field("sandwichBase", &IngredientsActivate::sandwichBase);
    c.field("hotdogBase", &IngredientsActivate::hotdogBase);
    c.field("pizzaBase", &IngredientsActivate::pizzaBase);
    c.field("sandwichController", &IngredientsActivate::sandwichController);
    c.field("pizzaController", &IngredientsActivate::pizzaController);
    c.field("hotdogController", &IngredientsActivate::hotdogController);
    c.field("box1", &IngredientsActivate::box1);
    c.field("box2", &IngredientsActivate::box2);
    c.field("box3", &IngredientsActivate::box3);
    c.field("box4", &IngredientsActivate::box4);
    c.field("box5", &IngredientsActivate::box5);
    c.field("box6", &IngredientsActivate::box6);
    c.field("box7", &IngredientsActivate::box7);
    c.field("box8", &IngredientsActivate::box8);
    c.operation("TurnOnTheObject", &IngredientsActivate::TurnOnTheObject);
    c.operation("retMode", &IngredientsActivate::retMode);
    c.operation("CallNextOne", &IngredientsActivate::CallNextOne);
}

void IngredientsActivate::start() {
    // The flag is static and outlives the component, so without this reset a choice made in an
    // earlier scene would block the next one.
    OnceEntered = false;
}

namespace {
void show(engine::Object* o) {
    if (o) o->set_active(true);
}

// Shows one entry of a variant box. An index outside the list is logged under the field's name and
// skipped, so a short list costs one box and the rest of the dish still appears.
void show_variant(engine::World& w, const std::vector<engine::Ref<engine::Object>>& boxes,
                  int index, const char* field) {
    if (index < 0 || index >= static_cast<int>(boxes.size())) {
        w.log().write("kitchen: IngredientsActivate: " + std::string(field) + " has no entry " +
                      std::to_string(index));
        return;
    }
    show(boxes[static_cast<std::size_t>(index)].get());
}
}  // namespace

void IngredientsActivate::TurnOnTheObject(int mode) {
    if (OnceEntered) return;
    // A mode no dish answers to would mark the choice made and leave nothing to play with,
    // so it is refused and the child can still choose.
    if (mode < 1 || mode > 3) {
        world().log().write("kitchen: IngredientsActivate: no dish for mode " +
                            std::to_string(mode) + "; the choice stays open");
        return;
    }
    OnceEntered = true;
    // Set before anything is shown, because the food pieces copy _mode from here when they start.
    _mode = mode;
    engine::Random& random = world().random();
    switch (mode) {
        case 1:
            show(sandwichBase.get());
            ActivateObj(0, 1, 0);
            if (sandwichController) sandwichController->SetSandwichActive();
            break;
        case 2: {
            show(hotdogBase.get());
            // The two draws vary box6 and box8 independently, while box7 stays at entry 0. With a
            // = 1 and c = 0 the hot dog shows box6[1], box7[0] and box8[0].
            int a = random.range(0, 2);
            int c = random.range(0, 2);
            ActivateObj(a, 0, c);
            if (hotdogController) hotdogController->SetHotdogActive();
            break;
        }
        // Only mode 3 gets here, since the range check above has turned away everything outside 1
        // to 3. Pizza asks for box7[2], so that list needs at least three entries.
        default:
            show(pizzaBase.get());
            ActivateObj(1, 2, 1);
            if (pizzaController) pizzaController->SetPizzaActive();
            break;
    }
}

// Shows box1 to box5 for whichever dish was chosen, then one entry each of box6, box7 and box8,
// picked by x, y and z in that order. Unset boxes are passed over by show().
void IngredientsActivate::ActivateObj(int x, int y, int z) {
    for (engine::Object* box : {box1.get(), box2.get(), box3.get(), box4.get(), box5.get()})
        show(box);
    show_variant(world(), box6, x, "box6");
    show_variant(world(), box7, y, "box7");
    show_variant(world(), box8, z, "box8");
}

void IngredientsActivate::CallNextOne() {
    // Must agree with the mode numbers in TurnOnTheObject(). A missing controller makes the call
    // do nothing.
    if (_mode == 2) {
        if (hotdogController) hotdogController->IncreamentState();
    } else if (_mode == 1) {
        if (sandwichController) sandwichController->IncreamentState();
    } else if (pizzaController) {
        pizzaController->IncreamentState();
    }
}
