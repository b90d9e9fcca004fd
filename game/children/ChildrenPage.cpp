/*
 * Each tap that changes a child goes to the Children service and is followed by refresh(), which
 * redraws the slots, the buttons and the title's row from the list as it now stands. shown_
 * carries the child number behind each slot from one refresh to the next tap. asked_ carries the
 * slot whose removal waits for a second tap; 0 means none, and opening the page, changing a
 * picture or adding a child drops it.
 */
#include "game/children/ChildrenPage.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/children/ChildPicker.h"
#include "game/children/Children.h"
#include "game/children/child_pictures.h"

ENGINE_REGISTER(ChildrenPage)

void ChildrenPage::describe(engine::ClassBuilder<ChildrenPage>& c) {
    c.operation("Open", &ChildrenPage::Open);
    c.operation("Close", &ChildrenPage::Close);
    c.operation("NextPicture", &ChildrenPage::NextPicture);
    c.operation("Remove", &ChildrenPage::Remove);
    c.operation("Add", &ChildrenPage::Add);
}

void ChildrenPage::on_enable() {
    asked_ = 0;
    refresh();
}

void ChildrenPage::Open() {
    object().set_active(true);
}

void ChildrenPage::Close() {
    object().set_active(false);
}

int ChildrenPage::child_in(int slot) const {
    return slot >= 1 && slot <= slots ? shown_[slot - 1] : 0;
}

void ChildrenPage::NextPicture(int slot) {
    asked_ = 0;
    if (const int number = child_in(slot)) world().service<Children>().next_picture(number);
    refresh();
}

void ChildrenPage::Remove(int slot) {
    const int number = child_in(slot);
    if (number == 0) return;
    const double now = world().clock().real_time();
    // A first tap only arms the slot. Armed at second 10, the same slot tapped at 14 removes the
    // child; tapped at 16 it is armed afresh, as is another slot tapped in between.
    if (asked_ != slot || now - asked_at_ > confirm_seconds) {
        asked_ = slot;
        asked_at_ = now;
    } else {
        // Cleared because the children behind the removed one move up a slot, and the next one
        // must not inherit the question.
        asked_ = 0;
        world().service<Children>().remove(number);
    }
    refresh();
}

void ChildrenPage::Add() {
    asked_ = 0;
    world().service<Children>().add();
    refresh();
}

void ChildrenPage::refresh() {
    const auto& list = world().service<Children>().list();
    for (int slot = 1; slot <= slots; ++slot) {
        const bool used = slot <= static_cast<int>(list.size());
        shown_[slot - 1] = used ? list[slot - 1].number : 0;
        engine::Object* o = object().find_child("child_" + std::to_string(slot));
        if (!o) continue;
        o->set_active(used);
        // Below this line the slot lies within the list, so list[slot - 1] exists.
        if (!used) continue;
        if (const auto* picture = children::picture_named(list[slot - 1].picture))
            if (auto* image = o->get_component<engine::Image>())
                image->sprite = world().assets().sprite(children::art_of(*picture));
        if (engine::Object* remove = o->find_child("btn_remove")) {
            // Children::remove() refuses the last child, so the button is hidden then.
            remove->set_active(list.size() > 1);
            if (engine::Object* label = remove->find_child("label"))
                if (auto* text = label->get_component<engine::Text>())
                    text->text = asked_ == slot ? confirm_text : remove_text;
        }
    }
    if (engine::Object* add = object().find_child("btn_add"))
        add->set_active(static_cast<int>(list.size()) < Children::most);
    // The title's row behind the panel shows the change at once.
    if (auto* picker = world().find_component<ChildPicker>(true)) picker->refresh();
}
