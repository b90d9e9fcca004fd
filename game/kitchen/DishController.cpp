/*
 * Walks a dish through its groups using a counter and a ready flag. start leaves the flag off,
 * make_groups_movable raises it, and update then dispatches the current step while CallNext lowers
 * it, so a group is not woken again on the next frame. IncreamentState ends the step by raising
 * the flag and counting on. Past the last step, update hands over to the subclass.
 */
#include "game/kitchen/DishController.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/image.h"

void DishController::start() {
    // Both values are class-wide, so without this reset an earlier object's progress would carry
    // over.
    state() = 0;
    ready() = false;
}

void DishController::update() {
    if (!ready()) return;
    const int s = state();
    if (s < 0 || s >= step_count()) {
        // The flag is still up here, so this runs on every frame until something lowers it, as
        // finish does.
        after_last_step(s);
        return;
    }
    const auto& all = groups();
    if (s >= static_cast<int>(all.size()) || !all[static_cast<std::size_t>(s)]) {
        // A scene with too few groups would wait for a drop that can never come: the
        // missing step is skipped so the dish can still be finished.
        log_line(std::string(groups_field()) + " has no group " + std::to_string(s) +
                 "; the step is skipped");
        ready() = false;
        // Skipping counts as ending the step, so it also dims a hint picture.
        IncreamentState();
        return;
    }
    CallNext(s);
}

void DishController::CallNext(int s) {
    // Lowered before the group is woken, so a step that ended during that call would keep its
    // raised flag.
    ready() = false;
    const auto& all = groups();
    if (s < 0 || s >= static_cast<int>(all.size())) return;
    if (IsTouchAble* group = all[static_cast<std::size_t>(s)].get()) group->TurnOnTouchable();
}

void DishController::IncreamentState() {
    // Counted first: the next step is dispatched on the next frame whatever follows.
    ready() = true;
    ++state();
    dim_next_hint_picture();
}

void DishController::dim_next_hint_picture() const {
    engine::Object* tab = world().find(hint_tab());
    if (!tab) return;
    for (engine::Image* picture : tab->get_components_in_children<engine::Image>()) {
        // The tab's own image is told apart by name, so a child picture with the tab's name is
        // passed over too.
        if (picture->object().name() == tab->name()) continue;
        // The alpha doubles as the "already dimmed" mark; 0.25 is exact in binary, so comparing
        // for equality works.
        if (picture->color.a == 0.25f) continue;
        picture->color.a = 0.25f;
        return;
    }
}

void DishController::make_groups_movable() {
    for (const auto& group : groups())
        if (group) group->movable = true;
    ready() = true;
}

void DishController::finish(bool after_a_second) {
    if (DectAterTimer) DectAterTimer->LevelCompleted();
    if (after_a_second)
        start_routine(ForASec(), "ForASec");
    else if (CameraAn)
        CameraAn->play("1");
    // Keeps update from calling after_last_step again on the next frame.
    ready() = false;
}

engine::Routine DishController::ForASec() {
    co_await engine::wait_seconds(1);
    if (CameraAn) CameraAn->play("1");
}

void DishController::log_line(std::string_view text) const {
    world().log().write("kitchen: " + class_info().name + ": " + std::string(text));
}
