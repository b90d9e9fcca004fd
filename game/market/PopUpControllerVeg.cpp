/*
 * Copies the pictures of the two drawn kinds onto the pop-up, then counts marks in the static
 * FindX. start reads the kinds that SpawnVegList draws in its awake, so the draw must have
 * happened by then. Each increamentX call adds a mark, while update watches the count and starts
 * the wait that ends in the stage's Swap.
 */
#include "game/market/PopUpControllerVeg.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "game/department/other_departments.h"
#include "game/market/SpawnVegList.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(PopUpControllerVeg)

int PopUpControllerVeg::FindX = 0;

void PopUpControllerVeg::describe(engine::ClassBuilder<PopUpControllerVeg>& c) {
    c.field("Ac", &PopUpControllerVeg::Ac);
    c.field("As", &PopUpControllerVeg::As);
    c.field("SAO", &PopUpControllerVeg::SAO);
    c.field("Ret1", &PopUpControllerVeg::Ret1);
    c.field("Ret2", &PopUpControllerVeg::Ret2);
    c.field("obj", &PopUpControllerVeg::obj);
    c.field("departmentList", &PopUpControllerVeg::departmentList);
    c.field("LevelName", &PopUpControllerVeg::LevelName);
    c.operation("increamentX", &PopUpControllerVeg::increamentX);
}

// FindX is static and would carry over the marks of an earlier list; a count left at 4 would
// switch the new stage without a single mark.
void PopUpControllerVeg::awake() {
    FindX = 0;
}

void PopUpControllerVeg::start() {
    a = SpawnVegList::item1;
    b = SpawnVegList::item2;
    A = picture_of(a, Ret1.get());
    B = picture_of(b, Ret2.get());
    SetThePos(A.get(), Ret1.get());
    SetThePos(B.get(), Ret2.get());
    // The department list is optional: when it is not set, this step is skipped without a report.
    if (engine::Object* list = departmentList.get()) {
        std::vector<engine::Ref<engine::SpriteRenderer>> places;
        for (engine::SpriteRenderer* r : list->get_components_in_children<engine::SpriteRenderer>())
            places.emplace_back(r);
        fn_addOtherLevels(world(), places, LevelName);
    }
}

engine::Object* PopUpControllerVeg::picture_of(int kind, engine::Object* marker) {
    const std::size_t index = static_cast<std::size_t>(kind - 1);
    // Kind 1 reads obj[0] and kind 8 reads obj[7]. Kind 0 wraps to a huge index above, but the
    // test for at least 1 refuses it first.
    engine::Object* original = kind >= 1 && index < obj.size() ? obj[index].get() : nullptr;
    if (!original || !marker) {
        market::report(*this, "PopUpControllerVeg",
                       "no picture or marker for kind " + std::to_string(kind));
        return nullptr;
    }
    // The copy gets the marker's own parent, so SetThePos can carry over the marker's anchored
    // position unchanged.
    engine::Object& copy = world().instantiate(*original, marker->parent(), false);
    copy.set_active(true);
    return &copy;
}

void PopUpControllerVeg::SetThePos(engine::Object* main, engine::Object* t) {
    if (!main || !t) return;
    auto* to = main->get_component<engine::UiRect>();
    auto* from = t->get_component<engine::UiRect>();
    // The layout position is copied when both objects have a UiRect; if either lacks one, the
    // object's plain position is used.
    if (to && from)
        to->anchored_position = from->anchored_position;
    else
        main->set_position(t->position());
}

void PopUpControllerVeg::increamentX() {
    ++FindX;
    // The count runs over both kinds together: marks 2 and 4 ring, whichever kind they belong to.
    if (FindX % 2 != 0) return;
    if (!As) return market::report(*this, "PopUpControllerVeg", "As is not set");
    As->clip = Ac;
    As->play();
}

void PopUpControllerVeg::update() {
    // One wait, once: the stage switches a single time however long the list stays full.
    if (FindX > 3 && !swap_started_) {
        swap_started_ = true;
        start_routine(StartWait(), "StartWait");
    }
}

engine::Routine PopUpControllerVeg::StartWait() {
    co_await engine::wait_seconds(2.5f);
    if (SwitchObjectActive* stage = SAO.get())
        stage->Swap();
    else
        market::report(*this, "PopUpControllerVeg", "SAO is not set; the stage stays");
}
