/*
 * Hides both check marks when the entry wakes, files the entry with the list pop-up found among
 * its parents, and later shows a mark for each vegetable taken. The basket reaches it through the
 * pop-up's Acheck1 or Acheck2, so start() has to run before a pick can tick the entry. Showing a
 * mark also moves the pop-up's count on by one.
 */
#include "game/market/ActivateCheck.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/market/PopUpControllerVeg.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(ActivateCheck)

void ActivateCheck::describe(engine::ClassBuilder<ActivateCheck>& c) {
    c.field("checkMark1", &ActivateCheck::checkMark1);
    c.field("checkMark2", &ActivateCheck::checkMark2);
    c.operation("SetMark1", &ActivateCheck::SetMark1);
    c.operation("SetMark2", &ActivateCheck::SetMark2);
    c.operation("SetCheckMark", &ActivateCheck::SetCheckMark);
}

void ActivateCheck::awake() {
    if (checkMark1) checkMark1->set_active(false);
    if (checkMark2) checkMark2->set_active(false);
}

void ActivateCheck::start() {
    popup_ = object().get_component_in_parent<PopUpControllerVeg>();
    int which = 0;
    if (!market::tag_number(object().tag(), which))
        return market::report(*this, "ActivateCheck",
                              "tag \"" + object().tag() + "\" is not a number; entry not listed");
    if (!popup_) return market::report(*this, "ActivateCheck", "no list pop-up above");
    (which == 10 ? popup_->Acheck1 : popup_->Acheck2) = this;
}

// The count goes up even when the mark is unset, so a missing picture does not hold the list back.
void ActivateCheck::show(engine::Object* mark) {
    if (mark) mark->set_active(true);
    if (PopUpControllerVeg* popup = popup_.get()) popup->increamentX();
}

void ActivateCheck::SetMark1() {
    show(checkMark1.get());
}

void ActivateCheck::SetMark2() {
    show(checkMark2.get());
}

void ActivateCheck::SetCheckMark(int which) {
    which == 0 ? SetMark1() : SetMark2();
}
