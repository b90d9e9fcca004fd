#pragma once
// The fields and operation every counter shows to scenes; included by their source files.
#include "engine/core/describe.h"
#include "game/counters/DepartmentItemCounter.h"

namespace counter_detail {

template <class C>
void describe_counter(engine::ClassBuilder<C>& c) {
    c.field("limit", static_cast<int C::*>(&DepartmentItemCounter::limit));
    c.field("obj", static_cast<engine::Ref<engine::Object> C::*>(&DepartmentItemCounter::obj));
    c.operation("Increase", static_cast<void (C::*)()>(&DepartmentItemCounter::Increase));
}

}  // namespace counter_detail
