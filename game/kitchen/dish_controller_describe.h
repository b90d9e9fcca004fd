#pragma once
// The fields every dish controller shows to scenes; included by their source files only.
#include "engine/core/describe.h"
#include "game/kitchen/DishController.h"

namespace kitchen_detail {

template <class C>
void describe_dish(engine::ClassBuilder<C>& c) {
    c.field("CameraAn", static_cast<engine::Ref<engine::Animator> C::*>(&DishController::CameraAn));
    c.field("DectAterTimer",
            static_cast<engine::Ref<DectAterTimer> C::*>(&DishController::DectAterTimer));
    c.operation("IncreamentState", static_cast<void (C::*)()>(&DishController::IncreamentState));
    c.operation("CallNext", static_cast<void (C::*)(int)>(&DishController::CallNext));
}

}  // namespace kitchen_detail
