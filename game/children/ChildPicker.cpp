/*
 * Fills the title's slots from the Children service and turns a tap on one into the choice of that
 * child. refresh() copies the child numbers into shown_, and both pick() and show_choice() look
 * slots up there, so refresh() has to run first and again whenever the list changes. A pick goes
 * through Children::choose(), then the trip reset, then the marking of the slot and the spoken
 * greeting.
 */
#include "game/children/ChildPicker.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/children/Children.h"
#include "game/children/child_pictures.h"
#include "game/trip/scr_clearPreaf.h"

ENGINE_REGISTER(ChildPicker)

void ChildPicker::describe(engine::ClassBuilder<ChildPicker>& c) {
    c.operation("pick", &ChildPicker::pick);
}

namespace {
engine::Object* slot_object(engine::Object& row, int slot) {
    return row.find_child("slot_" + std::to_string(slot));
}
}  // namespace

void ChildPicker::start() {
    refresh();
    // A child alone is not asked who plays; refresh() has just hidden the row as well.
    if (world().service<Children>().list().size() < 2) return;
    if (auto* voice = object().get_component<engine::AudioSource>()) {
        voice->clip = world().assets().clip("audio/children/who_plays.ogg");
        voice->play_delayed(ask_after);
    }
}

void ChildPicker::refresh() {
    const Children& children = world().service<Children>();
    const auto& list = children.list();
    object().set_active(list.size() >= 2);
    for (int slot = 1; slot <= slots; ++slot) {
        engine::Object* o = slot_object(object(), slot);
        const bool used = slot <= static_cast<int>(list.size());
        // Slots follow the order of the list, not the child numbers: children 1 and 3 give shown_
        // {1, 3, 0, 0}, so slot 2 is child 3.
        shown_[slot - 1] = used ? list[slot - 1].number : 0;
        if (!o) continue;
        o->set_active(used);
        const children::ChildPicture* picture =
            used ? children::picture_named(list[slot - 1].picture) : nullptr;
        if (auto* image = o->get_component<engine::Image>(); image && picture)
            image->sprite = world().assets().sprite(children::art_of(*picture));
    }
    show_choice();
}

int ChildPicker::child_in(int slot) const {
    return slot >= 1 && slot <= slots ? shown_[slot - 1] : 0;
}

void ChildPicker::pick(int slot) {
    const int number = child_in(slot);
    if (number == 0) return;
    Children& children = world().service<Children>();
    // Choosing comes before the trip reset because it switches the stored trip keys to this
    // child's folder; the other way round the reset would reach the previous child's keys.
    children.choose(number);
    // The title ended the last child's trip as it opened; the chosen child starts afresh
    // too, keeping a gift that still waits for their chart.
    scr_clearPreaf::reset_trip(world(), true);
    show_choice();
    const Children::Child* child = children.current_child();
    const children::ChildPicture* picture =
        child ? children::picture_named(child->picture) : nullptr;
    if (auto* voice = object().get_component<engine::AudioSource>(); voice && picture) {
        voice->stop();
        voice->clip = world().assets().clip(picture->hello);
        voice->play();
    }
}

void ChildPicker::show_choice() {
    const int current = world().service<Children>().current();
    for (int slot = 1; slot <= slots; ++slot) {
        engine::Object* o = slot_object(object(), slot);
        if (!o) continue;
        // An empty slot holds 0, so the test against 0 keeps empty slots unmarked while no child
        // is chosen.
        const bool chosen = shown_[slot - 1] == current && current != 0;
        const float scale = chosen ? chosen_scale : 1.0f;
        o->transform.scale = {scale, scale, 1};
        if (engine::Object* ring = o->find_child("ring")) ring->set_active(chosen);
    }
}
